"""What the chart staff know about each group of the month: members, home board, a word on them."""

# group: (members, home board, what the staff wrote). The figures of the month are added to the
# text by the page builder, so nothing here repeats a number that could drift from the tables.
GROUPS = {
    "Quillmarsh": (
        "Crumpet, Fenwick, Oddsock, Larkspur",
        "Marsh Gas BBS",
        "Crumpet and his crew spent the month proving that speed and care can share one disk. "
        "Nearly every first release came with a full trainer, a good number with readable docs, "
        "and not one of them needed a fix afterwards. The little loader with the quill that "
        "scratches the group's name across the screen has become the most welcome sight in any "
        "swap box, and Larkspur tells us a new one is on the way for the winter."),
    "Tallowmere": (
        "Wicksy, Candlemass Jo, Sootfoot",
        "Drip Tray BBS",
        "The newcomers of the month, and what an arrival. Tallowmere formed in August from the "
        "remains of two sleepy swap clubs and went straight for the big titles. They did not get "
        "all of them first, and two releases needed fixes, but nobody else came close to their "
        "pace apart from the group of the month. Wicksy told us they have four more originals "
        "waiting for the first week of October, so the older groups had better not relax."),
    "Brassfinch": (
        "Tinplate, Oriel, Gusset",
        "The Finch Loft",
        "Three people and one modem, and still among the busiest groups of the month. Tinplate "
        "supplies, Oriel cracks and Gusset writes trainers so tidy that other groups quietly copy "
        "their menu layout. Three fixes in one month is more than they would like, and Oriel "
        "admits that one of them was for a trainer option he forgot to test on a real disk drive."),
    "Copper Heron": (
        "Verdigris, Stilt, Anhinga",
        "Wading Pool BBS",
        "The herons kept their usual steady rhythm of a release every day or two, though many of "
        "their titles came out as second releases and scored less. Their best work of the month "
        "was an eight-option trainer for a game that most groups found too hard to touch. "
        "Verdigris says the group will spend October on fewer, bigger releases."),
    "Glintwick": (
        "Shard, Mistle, Vellum Vic",
        "Glass Eye BBS",
        "Glintwick had a quieter month than their yearly form suggests, yet a quiet month for them "
        "is a busy one for most. Their trainers are still the ones with the most options, and "
        "almost every release this month carried one. Only two of their games were first, which "
        "Shard blames on a supplier who has discovered girls."),
    "Paper Kestrel": (
        "Origami, Hover, Quire",
        "Paperweight BBS",
        "The kestrels had a month of many releases and few firsts. What they lack in speed they "
        "make up in trainers, and Quire's option menus, with their little folded-paper bird in "
        "the corner, are among the nicest on the boards. They promise more originals in October."),
    "Velvet Anvil": (
        "Smithy, Plush, Forgemaster Flo",
        "The Forge BBS",
        "Velvet Anvil have moved most of their work to a new cracker, Forgemaster Flo, and it is "
        "already paying off. None of their releases was first this month, but more than half came "
        "with docs, which is more than any other group in the chart managed. Plush writes them, "
        "and they are worth reading even when you have no intention of playing the game."),
    "Vexmoor": (
        "Brackenhurst, Gloam, Tarn",
        "Peat Fire BBS",
        "Vexmoor had a fine run in the middle of the month, when they released five games in four "
        "days, and a slower end when Tarn's drive needed a new belt. Four previews is a lot for "
        "one month; Gloam says the group likes to show what is coming, and we cannot argue with "
        "the points."),
    "Orrery Crew": (
        "Gearwheel, Planetarium Pete, Tilt",
        "Brass Sky BBS",
        "Orrery Crew had a balanced month: twenty releases, no spectacular firsts, but nothing "
        "sloppy either. Gearwheel's trainers now start with a small spinning model of the planets, "
        "which takes a second to load and which nobody has yet complained about."),
    "Mirefox": (
        "Russet, Bogtrot, Kit Vale",
        "The Den BBS",
        "Mirefox have a weakness for adventure games nobody else wants to touch, and their docs for "
        "them are small works of art, with maps drawn by Kit Vale in the text of the docs itself. "
        "This month they also tried their hand at a few action games, with fair results."),
    "Saltgrove": (
        "Brine, Samphire, Old Gull",
        "Tidewrack BBS",
        "Saltgrove found a new original supplier during the summer, but September showed that one "
        "supplier is not enough when the big groups are after the same games. Four previews kept "
        "their score up. Old Gull, who has been in the scene longer than most of our readers have "
        "been alive, says he has seen worse months and better ones, and both passed."),
    "Thimblecrack": (
        "Needles, Bodkin, Hemline",
        "Sewing Box BBS",
        "Thimblecrack release a lot for a group of three. Almost all of it this month was second "
        "releases with bigger trainers, which is fine by the rules but scores less. Needles would "
        "like us to mention that their trainers have never once needed a fix, and now we have."),
    "Nightjar Ink": (
        "Churr, Moth Eater, Dusk Owl",
        "The Night Shift",
        "Nightjar Ink still release almost everything after midnight, judging by the times in "
        "their info files, and still with the cleanest intros around: one line of text, one "
        "colour, and a tune by Dusk Owl that stops the moment you press a key."),
    "Duskwain": (
        "Haywain, Lantern Jack, Ember",
        "Hayloft BBS",
        "Fewer releases than the groups around them, but Duskwain made the most of each one with "
        "big trainers. Lantern Jack has started writing docs again after a year away, and the "
        "first of them, eleven pages for a game with two buttons, is already a legend."),
    "Hollyquay": (
        "Berry, Mooring Mo, Tarpaulin",
        "Harbour Wall BBS",
        "Hollyquay lost a little ground after their busy summer. Berry told us the group is moving "
        "its home board to a new number, which ate a fortnight of their time, and two of their "
        "releases needed fixes after the move."),
    "Fernhollow": (
        "Bracken, Frond, Glade",
        "Fern Gully BBS",
        "Fernhollow release slowly and carefully, or so they say; this month it was quickly and "
        "carefully, with seventeen releases. Their trainers rarely have many options, but every "
        "one of them works."),
    "Cobbleworks": (
        "Setts, Kerb, Flagstone",
        "Cobble Lane BBS",
        "Cobbleworks fell further than any other group in the chart, though their count of "
        "releases hardly changed: August brought them several firsts, September none. Their "
        "releases still come with a small note on every known bug of the original, a habit we "
        "would like to see more often."),
    "Gravelmouth": (
        "Grit, Pebbledash, Shale",
        "Quarry BBS",
        "Gravelmouth are back after a long break over the summer and landed in the top twenty "
        "at once. Grit says the break was meant to be two weeks and became three months because "
        "of a girlfriend, a new job and a broken monitor, in that order."),
    "Nettlewire": (
        "Sting, Dock Leaf, Coil",
        "Live Wire BBS",
        "Nettlewire had a month of second releases with bigger trainers and one rather good first. "
        "Coil's new packer makes their files the smallest on the boards, which callers on slow "
        "modems have noticed and thanked them for."),
    "Juniper Six": (
        "Berry Six, Gin Trap, Needle Five",
        "Six Pence BBS",
        "There are only three members of Juniper Six, a fact they refuse to discuss. They climbed "
        "well this month on the back of one first release with docs and a dozen careful later "
        "releases."),
    "Inkwharf": (
        "Quayside Quill, Blotter, Nib",
        "Ink Pot BBS",
        "Inkwharf used to release through a swap club and are now fully on their own. It shows in "
        "the pace, and in their new loader, which Blotter drew in a single evening and which looks "
        "as if it took a month."),
    "Ashlark": (
        "Cinderella Man, Skylark, Soot",
        "Ash Pit BBS",
        "Ashlark dropped after a strong August. Skylark has gone back to school and Soot to work, "
        "which leaves Cinderella Man alone with the originals. He promises more once the autumn "
        "term has settled."),
    "Quartzmoth": (
        "Prism, Lepidoptera, Facet",
        "Crystal Cave BBS",
        "A quieter month for Quartzmoth, whose two best suppliers both went on holiday at the same "
        "time. Nearly every one of their releases still carried a trainer, and Facet's docs for the more "
        "complicated games are as clear as ever."),
    "Rookhaven": (
        "Caw, Steeple, Parliament",
        "Belfry BBS",
        "The rooks' main supplier has a new job and less time, and it shows in the count. Caw "
        "tells us they are looking for a second supplier and would like to hear from anyone with "
        "access to new originals and a reliable post office."),
    "Oakspindle": (
        "Acorn Al, Bobbin, Lathe",
        "Turnery BBS",
        "Oakspindle's usual flood of releases slowed to a stream after a disk drive died in the "
        "second week. Lathe has repaired it with parts of two others, and he swears it now runs "
        "better than new."),
    "Wickerjaw": (
        "Basket Case, Rattan, Jawbone",
        "Weave BBS",
        "Wickerjaw had few releases, but nearly all of them came with docs, and their best one, "
        "with an eight-option trainer, docs and a high-score saver, is as complete a release as "
        "anyone made this month."),
    "Kettlebrook": (
        "Spout, Whistle, Limescale",
        "Teapot BBS",
        "Kettlebrook put a trainer on almost every release this month. Spout says their aim for October "
        "is to add docs as well, now that Limescale has bought a printer and can read his own "
        "notes."),
    "Lumenfell": (
        "Candela, Scree, Lux Lad",
        "Fellside BBS",
        "Lumenfell spent much of the month on two previews of a game they are very excited about, "
        "and the rest on careful later releases. Lux Lad's new title picture of a mountain at "
        "night is one of the finest of the month."),
    "Tinderloft": (
        "Flint, Kindling, Steel Sally",
        "Hayrick BBS",
        "Tinderloft went for small budget titles, which the bigger groups leave alone, and put a "
        "trainer on every one of them. Steel Sally joined from Ashlark in August and already "
        "writes most of their trainers."),
    "Umberlight": (
        "Sienna, Wick, Shade",
        "Burnt Umber BBS",
        "A new group this month. Umberlight's loader picture of a burning candle is the nicest "
        "newcomer's calling card we have seen in a while, and their first month was tidy and "
        "careful, with only one fix."),
    "Marrowkeep": (
        "Bone Idle, Keeper, Custard",
        "Larder BBS",
        "Another newcomer, and a welcome one. Marrowkeep's first month brought a release every "
        "few days and a preview of a game that nobody else has seen yet. Custard wants it known "
        "that he is not related to Crumpet."),
    "Pewterline": (
        "Tankard, Alloy, Plumb",
        "The Tavern BBS",
        "Pewterline were beaten to every title they tried this month and had to settle for second "
        "releases, though most of them came with a trainer."),
    "Zestwold": (
        "Peel, Citron, Wold Walker",
        "Lemon Grove BBS",
        "Zestwold are small, but they release more than many groups that talk louder, and every "
        "release of theirs this month had a trainer."),
    "Sablequill": (
        "Inkwell, Sable, Scratch",
        "Feather Bed BBS",
        "Sablequill are known for their pictures more than their cracks. This month brought a "
        "handful of releases and a preview, each with a title picture by Sable that is better than "
        "the game behind it."),
    "Yarrowmint": (
        "Herbalist, Mint Julep, Stalk",
        "Herb Garden BBS",
        "Yarrowmint are a small group of friends who release what they like. This month that was "
        "mostly puzzle games, and one eight-option trainer that made a very hard puzzle game "
        "rather easy."),
}
