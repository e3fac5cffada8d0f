"""The editorial's words: the editor's letter, the news, the guide to the issue, boards and tunes."""

LETTER = [
    "Welcome to issue 25 of THE VELLORIX, the monthly chart of our little scene. Twenty-five "
    "issues: when we started two years ago with a text file and a borrowed intro, none of us "
    "thought we would get this far. Thank you to everyone who sent us release lists, corrections, "
    "complaints and the occasional cake.",
    "This issue covers the releases of September 2008. It was a busy month: %(releases)d releases "
    "by thirty-five groups were scored, and three groups appear in the chart for the first time. "
    "%(top)s are group of the month once more, and you can read about them in the Group Of The "
    "Month page and in this month's interview with Crumpet.",
    "A few things have changed behind the scenes. The chart is now kept by Bramblecat alone, since "
    "Loamwise has left the staff to spend more time on his own group. We thank him for two years "
    "of counting points at three in the morning. Bramblecat asks every group to send its release "
    "list by the fifth of the month; lists that arrive later go into the next issue.",
    "The reader itself is new as well. Quodlibet rewrote most of it over the summer, so the pages "
    "scroll smoothly now, the menu remembers nothing it should not, and the ticker at the bottom "
    "can be slowed down, stopped or turned round with the cursor keys. The Interface Help page "
    "explains every button.",
    "We have also tidied the rules. Nothing about the scoring has changed, but the wording is "
    "clearer, and the parts on boards, trainers and disputes are new. Please read them before you "
    "send us an angry message about a first release; most of those messages are answered there.",
    "As always, THE VELLORIX is free. Spread it to every board you call, but spread it as it is: "
    "do not add intros, do not pack it again and do not change a single line of it.",
]

NEWS = [
    ("Marsh Gas BBS goes to two lines",
     "Crumpet's board, home of the group of the month, now answers on two lines every night. The "
     "second line is for callers who upload, so if you have something new, you will no longer "
     "have to fight the downloaders for the modem. The old number stays as it is."),
    ("The Autumn Swap Meet",
     "The yearly swap meet in the back room of the Copper Kettle in Harlowden takes place on the "
     "first Saturday of November, from ten in the morning until the landlord throws everyone out. "
     "Bring disks, bring machines, bring an extension lead. Several groups of the chart have "
     "promised to come, and so has most of our staff. Tables are free, coffee is not."),
    ("Loamwise starts again",
     "Our former chart keeper has started a group of his own, and he asked us to tell you that he "
     "will not score its releases, check its lists or take part in any dispute about it. Knowing "
     "him, he will also send his list three days early. We wish him luck."),
    ("Drip Tray BBS and Harbour Wall BBS",
     "Both boards are moving to new numbers in October. The sysops will keep the old numbers "
     "answering with a message for a few weeks. The new numbers are in the list of boards below."),
    ("Disk prices",
     "Several readers wrote to complain that blank disks have become dearer again. We cannot do "
     "much about that, but we can tell you that the Copper Kettle swap meet has a table where "
     "old disks are swapped for free, and that a formatted disk holds a release just as well as "
     "a new one does."),
]

GUIDE = [
    ("Monthly Chart", "every group that scored in September"),
    ("Monthly Overview", "what the figures of the month tell us"),
    ("Group Of The Month", "Quillmarsh, and why the staff chose them"),
    ("Group Release Stats", "the full release list of every group in the chart"),
    ("Yearly Stats", "the chart of 2008 so far"),
    ("Yearly Overview", "the race for the year"),
    ("Group Of The Year", "the leaders of the year so far"),
    ("Alltime Stats", "every group that has scored since October 2006"),
    ("Alltime Overview", "two years of charts, and the dates we remember"),
    ("Monthly Interview", "Tuppence talks to Crumpet"),
    ("Interface Help", "every button and key of the reader"),
    ("Rules", "how releases are counted and scored"),
]

LOOKING_BACK = [
    "Issue 1 was a single text file of three hundred lines, with a chart of twenty-one groups that "
    "Loamwise and Bramblecat counted on paper. Issue 6 was the first with an intro of its own, "
    "issue 12 the first with music, and issue 20 the first that did not crash on at least one "
    "reader's machine. We have counted more than twelve thousand releases since then.",
    "What has not changed is the idea: one chart, the same rules for everyone, and every figure "
    "checked against the boards. Groups have argued with us about points in every single issue, "
    "and that is exactly how it should be. A chart nobody argues with is a chart nobody reads.",
]

BOARDS = [
    ("Marsh Gas BBS", "Crumpet", "(0361) 555-0147", "two lines, 22.00 to 06.00"),
    ("Glass Eye BBS", "Shard", "(0412) 555-0183", "every night"),
    ("The Finch Loft", "Tinplate", "(0277) 555-0119", "weekends only"),
    ("Drip Tray BBS", "Wicksy", "(0361) 555-0162", "new number from October"),
    ("Harbour Wall BBS", "Berry", "(0519) 555-0131", "new number from October"),
    ("Peat Fire BBS", "Gloam", "(0448) 555-0175", "every night"),
]

TUNE_NOTES = [
    "The first tune plays when the reader starts: a bright, bouncing piece in D major at 140 beats "
    "a minute, with a bell, a tambourine and a lead that echoes itself. Quillfen says he wrote it "
    "to make a grey Tuesday feel like a Saturday, and it works on us every month.",
    "A mellow, slow piece in A minor, with electric piano, soft pads and a flute doubled by a "
    "piano. Mossbelle sent it with the note that it should be played late at night, with the "
    "lights off, so we made it the second tune and leave the lights to you.",
    "Tindervolt's track is the loudest of the four and the one the staff argued about most: a "
    "driving techno piece in F minor with an acid line, chord stabs and a riser that builds and "
    "builds. Half of us think it is the best thing in the issue; the other half turn it down.",
    "Bleepwick's tune is short and cheerful, made of tiny looped waves in C major at 150 beats a "
    "minute, and it loops without a seam. It is the tune to read the rules to, and the one that "
    "plays in the staff's heads for days after every deadline.",
]

LETTERS = [
    ("Humbug of Fennelby writes",
     "Why do later releases score so little? We put a nine-option trainer on a game that another "
     "group released first with no trainer at all, and they still scored more than we did. Ours "
     "is the better release by miles.",
     "It may well be, and your trainer scored 18 points of the 28 you received. But the chart "
     "rewards the first release above everything else, because that is what the scene has always "
     "cared about most. If we changed that, every group would wait a day and add one more "
     "option. Rule 6 is not going anywhere."),
    ("A reader who signs only as Puzzled writes",
     "I have read every issue since number 3 and I still do not know what the numbers in the "
     "release titles mean.",
     "The number after the plus is the count of trainer options, a D means docs and an H means a "
     "high-score saver. So +5DH is a five-option trainer with docs and a high-score saver. The "
     "rules explain what each of them scores."),
]

CLOSING = [
    "That is all from the editor's desk. Enjoy the issue, argue with the charts, and see you in "
    "November.",
]
