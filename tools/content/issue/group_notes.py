"""What the chart staff know about each group of the month: members, home board, a word on them."""

# group: (members, home board, what the staff wrote)
GROUPS = {
    "Quillmarsh": (
        "Crumpet, Fenwick, Oddsock, Larkspur",
        "Marsh Gas BBS",
        "Crumpet and his crew spent the month proving that speed and care can share one disk. "
        "Nearly every first release came with a full trainer and readable docs, and the little "
        "pink loader with the quill animation has become the most welcome sight in any swap box."),
    "Brassfinch": (
        "Tinplate, Oriel, Gusset",
        "The Finch Loft",
        "Three people and one modem, and still the second busiest group of the month. Tinplate "
        "supplies, Oriel cracks and Gusset writes trainers so tidy that other groups quietly copy "
        "their menu layout."),
    "Tallowmere": (
        "Wicksy, Candlemass Jo, Sootfoot",
        "Drip Tray BBS",
        "The newcomers of the month, and what an arrival. Formed in August from the ashes of two "
        "sleepy swap clubs, Tallowmere went straight for the big titles and got a good share of them "
        "out first."),
    "Glintwick": (
        "Shard, Mistle, Peregrin Took-Too, Vellum Vic",
        "Glass Eye BBS",
        "Glintwick had a quieter month than their yearly form suggests, yet a quiet month for them "
        "is a busy one for most. Their trainers are still the ones with the most options."),
    "Copper Heron": (
        "Verdigris, Stilt, Anhinga",
        "Wading Pool BBS",
        "The herons kept their usual steady rhythm of one release every other day, though a few "
        "of their titles came out as second releases and scored less."),
    "Vexmoor": (
        "Brackenhurst, Gloam, Tarn",
        "Peat Fire BBS",
        "Vexmoor had a fine run in the middle of the month, when they released five games in "
        "four days."),
    "Mirefox": (
        "Russet, Bogtrot, Kit Vale",
        "The Den BBS",
        "Mirefox have a weakness for adventure games nobody else wants to touch, and their docs for "
        "them are small works of art."),
    "Saltgrove": (
        "Brine, Samphire, Old Gull",
        "Tidewrack BBS",
        "Saltgrove found a new original supplier during the summer and it shows."),
    "Nightjar Ink": (
        "Churr, Moth Eater, Dusk Owl",
        "The Night Shift",
        "Nightjar Ink still release almost everything after midnight, judging by the dates in "
        "their info files, and still with the cleanest intros around."),
    "Orrery Crew": (
        "Gearwheel, Planetarium Pete, Tilt",
        "Brass Sky BBS",
        "Orrery Crew had a balanced month: no spectacular firsts, but nothing sloppy either."),
    "Thimblecrack": (
        "Needles, Bodkin, Hemline",
        "Sewing Box BBS",
        "Thimblecrack release a lot for a group this size. Many were second releases with "
        "bigger trainers, which is fine by the rules but scores less."),
    "Duskwain": (
        "Haywain, Lantern Jack, Ember",
        "Hayloft BBS",
        "Fewer releases than the groups around them, but Duskwain made the most of each one with "
        "docs and high-score savers."),
    "Paper Kestrel": (
        "Origami, Hover, Quire",
        "Paperweight BBS",
        "The kestrels had a lean month after two strong ones. They promise a busy October."),
    "Velvet Anvil": (
        "Smithy, Plush, Forgemaster Flo",
        "The Forge BBS",
        "Velvet Anvil have moved most of their work to a new cracker and are still finding their "
        "feet, but the quality holds."),
    "Cobbleworks": (
        "Setts, Kerb, Flagstone",
        "Cobble Lane BBS",
        "A solid month from Cobbleworks, whose releases come with a small note on every known bug "
        "of the original, a habit we would like to see more often."),
    "Hollyquay": (
        "Berry, Mooring Mo, Tarpaulin",
        "Harbour Wall BBS",
        "Hollyquay lost ground after their busy summer. Berry told us the group is moving boards, "
        "which ate a fortnight."),
    "Lumenfell": (
        "Candela, Scree, Lux Lad",
        "Fellside BBS",
        "Lumenfell had an unusually high share of first releases this month."),
    "Inkwharf": (
        "Quayside Quill, Blotter, Nib",
        "Ink Pot BBS",
        "A new name in the chart: Inkwharf used to release through a swap club and went on their "
        "own this month."),
    "Gravelmouth": (
        "Grit, Pebbledash, Shale",
        "Quarry BBS",
        "Gravelmouth are back after a long break over the summer and landed inside the top twenty "
        "at once."),
    "Fernhollow": (
        "Bracken, Frond, Glade",
        "Fern Gully BBS",
        "Fernhollow release slowly and carefully. Their trainers rarely have more than three options "
        "but every one of them works."),
    "Ashlark": (
        "Cinderella Man, Skylark, Soot",
        "Ash Pit BBS",
        "Ashlark return to the chart after a quiet summer, with a promise of more once the autumn "
        "term starts."),
    "Juniper Six": (
        "Berry Six, Gin Trap, Needle Five",
        "Six Pence BBS",
        "There are only four members of Juniper Six, a fact they refuse to discuss."),
    "Marrowkeep": (
        "Bone Idle, Keeper, Custard",
        "Larder BBS",
        "Another newcomer, and a welcome one. Marrowkeep's first month brought a release "
        "every few days, most of them with a trainer."),
    "Nettlewire": (
        "Sting, Dock Leaf, Coil",
        "Live Wire BBS",
        "Nettlewire had a month of second releases with bigger trainers."),
    "Rookhaven": (
        "Caw, Steeple, Parliament",
        "Belfry BBS",
        "The rooks' main supplier has a new job and less time, and it shows in the count."),
    "Kettlebrook": (
        "Spout, Whistle, Limescale",
        "Teapot BBS",
        "Kettlebrook had a huge August and a calmer September, which is how averages work."),
    "Sablequill": (
        "Inkwell, Sable, Scratch",
        "Feather Bed BBS",
        "Sablequill are known for their pictures more than their cracks, but this month they "
        "released at a pace they have never shown before."),
    "Tinderloft": (
        "Flint, Kindling, Steel Sally",
        "Hayrick BBS",
        "Tinderloft went for small budget titles, which the bigger groups leave alone."),
    "Quartzmoth": (
        "Prism, Lepidoptera, Facet",
        "Crystal Cave BBS",
        "A bad month for Quartzmoth, whose two best suppliers both went on holiday."),
    "Yarrowmint": (
        "Herbalist, Mint Julep, Stalk",
        "Herb Garden BBS",
        "Yarrowmint are a small group of friends who release what they like. This month that was "
        "mostly puzzle games."),
    "Oakspindle": (
        "Acorn Al, Bobbin, Lathe",
        "Turnery BBS",
        "Oakspindle's usual flood of releases dried up after a disk drive died."),
    "Pewterline": (
        "Tankard, Alloy, Plumb",
        "The Tavern BBS",
        "Pewterline were beaten to every big title this month and had to settle for second releases."),
    "Umberlight": (
        "Sienna, Wick, Shade",
        "Burnt Umber BBS",
        "A third new group this month. Umberlight's loader picture of a burning candle is the "
        "nicest newcomer's calling card we have seen in a while."),
    "Wickerjaw": (
        "Basket Case, Rattan, Jawbone",
        "Weave BBS",
        "Wickerjaw had a summer of many releases and a September of few."),
    "Zestwold": (
        "Peel, Citron, Wold Walker",
        "Lemon Grove BBS",
        "Zestwold are small, but they release more than many groups that talk louder."),
}
