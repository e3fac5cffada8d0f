"""The chart rules as the staff wrote them, grouped under their headings."""

RULES = [
    ("What the chart counts", [
        "The chart counts releases of games for our machine that were spread on at least two "
        "public boards during the month. A release that appears on one board only is not counted "
        "until it reaches a second one, and it is then scored in the month it reached the second.",
        "A release belongs to the group named in its intro or its info file. Releases made by two "
        "groups together are scored for both, each receiving the full points.",
        "Demos, music disks, utilities, magazines and picture disks are not counted. They have "
        "charts of their own and they deserve them.",
        "Compilations of games that were released before are not counted, even when they add a "
        "menu or a new trainer. A compilation that holds one game never released before is scored "
        "for that game alone.",
        "Public domain games and games given away by their makers are counted like any other game, "
        "as long as the release adds something of the group's own: a trainer, docs or a packed "
        "single file version. A plain copy is not a release.",
    ]),
    ("How a release is scored", [
        "The first release of a game scores 30 points. The first release is the one whose upload to "
        "a public board has the earliest time in that board's log.",
        "Every later release of the same game scores 10 points, whatever it adds. Adding a trainer "
        "or docs to someone else's release makes it a later release, not a new first.",
        "A preview, a release of a game that is not finished and is marked as such by its makers, "
        "scores 12 points. Trainers and docs are not scored on previews.",
        "A fix, a new version of a group's own release that repairs a fault, scores 6 points. A fix "
        "of another group's release scores as a later release.",
        "Each trainer option adds 2 points to a first or later release. An option that does not "
        "work adds nothing, and a trainer with a broken option costs the release its trainer "
        "points altogether.",
        "Docs add 4 points, and a high-score saver adds 3 points, to a first or later release.",
        "Example: a first release with a five-option trainer, docs and a high-score saver scores "
        "30 + 10 + 4 + 3 = 47 points. The same game released later by another group with a "
        "two-option trainer scores 10 + 4 = 14 points.",
        "Points are never rounded, shared or carried over. What a release scores in its month is "
        "what it scores for ever, in the yearly and the all-time chart as well.",
    ]),
    ("Trainers", [
        "A trainer option is one thing the player can switch on or off before the game starts: "
        "unlimited lives, unlimited time, a level select and so on. Two options that do the same "
        "for two players count once.",
        "Options are counted from the trainer menu. The number in a release's title is only a "
        "promise; the chart staff test every option of every trainer they score.",
        "A trainer must leave the game as it was when all its options are off. A game that plays "
        "differently with the trainer switched off counts as broken.",
        "An option that asks for a number, such as the starting level or the number of lives, "
        "counts as one option, whatever range of numbers it offers.",
        "Cheat modes that the game's makers built in are not trainer options. Finding them and "
        "listing them in the docs is welcome, and it is scored as docs.",
    ]),
    ("Docs and extras", [
        "Docs are instructions for the game written or translated by the group, in English, long "
        "enough to let a new player start. A copy of the text from the game's own title screen is "
        "not docs.",
        "Docs may be part of the game file or a separate file on the same release. Docs that come "
        "out later, as a file of their own, are not scored.",
        "A high-score saver keeps the game's high-score table on the disk between sessions. It "
        "must not touch any other file on the disk.",
        "Intros are welcome but score nothing. An intro that takes longer than the game to load "
        "earns the group a letter from the staff.",
    ]),
    ("Previews and fixes", [
        "A preview is scored once per game and group. A second preview of the same game by the "
        "same group scores nothing, however much further it goes.",
        "A group that releases a preview and then the finished game gets both scores: 12 points "
        "for the preview and the full score of the finished release.",
        "A fix must name the release it repairs and say what was wrong. A fix that only changes "
        "the intro, the group's greetings or the title is not a fix.",
        "A group can score at most two fixes for the same release. Beyond that, we suggest testing "
        "before releasing.",
    ]),
    ("Boards", [
        "A public board is one that any caller can reach and that lets new users download on "
        "their first call, or within a week of asking. Private boards, elite boards and boards "
        "that charge money are not public for these rules.",
        "The staff keep a list of the public boards they accept, printed with every issue's "
        "release lists. A sysop who wants his board on the list sends the staff a week of upload "
        "logs and a number they can call.",
        "A board that is down for more than a month is taken off the list until it returns. "
        "Releases first spread on it in that time are scored from the next board they reach.",
        "Upload logs must show the date, the minute, the file name and the caller's handle. Logs "
        "that have been edited, or that cannot be checked against a second board, do not count.",
        "Sysops may not score first releases uploaded to their own board by their own group "
        "unless a second public board received the same release within the same hour.",
    ]),
    ("Release lists", [
        "Every group sends its release list by the fifth of the following month. A list names each "
        "release with its date, its title and the boards where it was first spread.",
        "Lists that arrive late go into the next issue. Points are never lost by a late list, only "
        "delayed.",
        "The chart staff check every list against the upload logs of at least two boards.",
        "Releases that a group forgets to list are not scored, even when the staff know of them. "
        "Each group is responsible for its own list.",
        "A list may be sent to any staff member, on any of the boards named in the editorial, or "
        "by post on a disk. Disks are returned if a stamped envelope comes with them.",
    ]),
    ("Disputes", [
        "A group that disagrees with its points or with a first release writes to the chart staff "
        "before the next deadline, naming the releases and the boards concerned.",
        "The upload logs of the boards decide. Where the logs disagree, the log of the board that "
        "received the release first decides.",
        "Where two releases of a game reach a board within the same minute, both are scored as "
        "first releases.",
        "The staff's answer is final for the issue it concerns. Corrections are printed in the "
        "next issue and the figures of every table are changed to match.",
        "Members of the chart staff who belong to a group take no part in disputes about that "
        "group. The other staff members decide without them.",
    ]),
    ("The tables", [
        "The monthly chart ranks the groups by their points of the month. Where two groups have "
        "the same points, the one with fewer releases ranks higher; where those are equal too, "
        "the names decide in alphabetical order.",
        "The yearly chart adds the monthly points from January to the month of the issue. The "
        "all-time chart adds every month since October 2006.",
        "The move beside each group compares its place with its place in the previous issue. A "
        "group that was not in the previous table is marked as new.",
        "The group of the month and the group of the year are chosen by a vote of the staff. The "
        "charts are part of what the staff weigh, but not all of it.",
    ]),
    ("Groups and members", [
        "A group is what its releases say it is. A member who leaves takes no points with him; "
        "the points stay with the group under whose name they were scored.",
        "Two groups that join under a new name start again with no points. Groups that join under "
        "one of their old names keep that name's points only.",
        "A member may belong to more than one group. Each release is scored for the group that "
        "released it, never for its members.",
    ]),
    ("Conduct", [
        "The chart is kept by people who do it for fun. Be polite to them, and be polite to each "
        "other in the messages you send.",
        "Groups that threaten the staff or the sysops of the boards are left out of the chart for "
        "three months.",
        "Releases that carry a virus, delete files or damage disks are not counted, and the group "
        "loses the points of that whole month.",
        "Fake releases, renamed copies of another group's work and releases dated before they "
        "happened are struck out, and the group is left out of the next issue's monthly chart.",
    ]),
    ("The staff", [
        "The chart staff are named in the credits of every issue. Only they can change a figure in "
        "the tables, and every change they make is printed in the next issue.",
        "Staff members who belong to a group send their own group's release list like everyone "
        "else, by the same deadline, and it is checked by another staff member.",
        "The staff do not accept gifts, originals or favours from the groups they chart. Cake is "
        "the one exception, and it is shared.",
    ]),
    ("About these rules", [
        "The staff can change these rules at the start of a year. Changes are printed in the "
        "December issue and take effect with the January releases.",
        "Where these rules say nothing, the staff decide, and they print their decision with the "
        "next issue so the same question never needs asking twice.",
    ]),
]
