"""The written pages: overviews, the groups of the month and the year, the interview."""

from block_letters import picture
from chart_data import standings
from layout import PAD, fit, opening, paragraphs


def monthly_overview(f):
    order = standings(f["month"], f["month_count"])
    top = order[0]
    lines = opening("<H3>", "<RED>", "                     \u25a0 What Happened in September \u25a0")
    lines += paragraphs(
        "September is the month when the holidays end and the swap boxes fill up again, and this "
        "year was no exception. Thirty-five groups had at least one release scored, and between "
        "them they put out %d releases. Three of the thirty-five are new to the chart, which is "
        "the best sign of a healthy scene we know." % sum(f["month_count"].values()),
        "%s are the group of the month again, with %d points from %d releases, a clear lead over "
        "%s in second place. It was not a month of one group, though: the gap between second and "
        "fifth place is smaller than the points of a single good first release, and the fight for "
        "the first releases of the big autumn titles was as close as we have ever seen it."
        % (top, f["month"][top], f["month_count"][top], order[1]),
        "The story of the month is Tallowmere. Formed in August, they went straight to third place "
        "with a string of first releases that had the older groups checking their suppliers. Marrowkeep "
        "and Umberlight also arrived, and Gravelmouth are back after a long summer away.",
        "Trainers keep getting bigger. More than half of all scored releases came with one, and the "
        "eight-option trainer, rare a year ago, is almost common now. Docs are a different story: "
        "only about a third of releases had any, and we would like to remind everyone that four "
        "points for a page of honest instructions is the best deal in the rules.",
        "Two disputes reached the chart staff this month. Both were about which of two releases "
        "came first, and both were settled by the upload logs of the boards concerned, as the rules "
        "say. Thanks to the sysops who sent their logs so quickly.",
        "As always, the full release lists of every group are in the Group Release Stats, and the "
        "scoring rules are at the end of the magazine. If you think we got a figure wrong, tell us "
        "before the next deadline and we will check it.")
    lines += [PAD, "<H3>"]
    return fit(lines, 43, "monthly overview")


def group_of_the_month(f):
    order = standings(f["month"], f["month_count"])
    top = order[0]
    lines = ["", "<H6>", "<CYAN>"] + picture(top) + ["<H6>", "<WHITE>"]
    lines += paragraphs(
        "Our group of the month is %s, for the second month running and the fifth time this year. "
        "With %d points from %d releases they finished well ahead of the field, but the numbers "
        "are only half of the story." % (top, f["month"][top], f["month_count"][top]),
        "What made the staff vote for them again was the care they take. Every first release of "
        "theirs this month came with a working trainer, a good share of them with docs, and none "
        "needed a fix afterwards. When one of their games turned out to crash on the last level "
        "with one trainer option switched on, they had a new version on the boards within a day "
        "and withdrew the old one themselves, without anyone asking.",
        "Quillmarsh are four people: Crumpet, who cracks and leads the group; Fenwick, who writes "
        "the trainers; Oddsock, who supplies originals from a shop he will not name; and Larkspur, "
        "who writes the docs and draws the little quill that runs across every loader. They met "
        "at a computer club more than ten years ago and still meet there every Thursday.",
        "Their home board is Marsh Gas BBS, which is open every night from ten to six. Crumpet "
        "asked us to tell you that the board is not a swap service and that asking for games there "
        "will get you nothing but a friendly lecture.",
        "You can read more about them in this month's interview. Congratulations, Quillmarsh!")
    lines += [PAD, "<H6>"]
    return fit(lines, 44, "group of the month")


def yearly_overview(f):
    order = standings(f["year"], f["year_count"])
    lines = opening("<H4>", "<GREEN>", "                      \u25a0 The Year So Far \u25a0")
    lines += paragraphs(
        "Nine months of 2008 are behind us and the yearly chart is taking shape. %s lead with %d "
        "points, ahead of %s with %d, and no other group is within a thousand points of them. "
        "Unless something strange happens in the last quarter the title will go to one of these two."
        % (order[0], f["year"][order[0]], order[1], f["year"][order[1]]),
        "Behind the leaders the table is more crowded. The places from third to tenth are held by "
        "groups that have released steadily all year, and a single very good month could still "
        "move any of them up three or four places.",
        "Sixty-six groups have scored this year, against fifty-one in the same months of last year. "
        "Some of them are old names that came back, some are completely new, and a few have "
        "released only once or twice. Every one of them counts.",
        "The most surprising entry of the year is Tallowmere, who reached the yearly table in a "
        "single month. They cannot catch the leaders this year, but if they keep their pace they "
        "will be in the top twenty by December.",
        "We will print the final yearly chart in the January issue, together with the group of the "
        "year chosen by the staff.")
    lines += [PAD, "<H4>"]
    return fit(lines, 41, "yearly overview")


def group_of_the_year(f):
    order = standings(f["year"], f["year_count"])
    top = order[0]
    lines = ["", "<H6>", "<YELLOW>"] + picture(top) + ["<H6>", "<WHITE>"]
    lines += paragraphs(
        "The group of the year so far is %s, with %d points from %d releases since January. They "
        "have led the yearly chart in every month but March, and their lead is now larger than "
        "ever. The final choice is made in December, but it will be hard to find a better one."
        % (top, f["year"][top], f["year_count"][top]))
    lines += [PAD, "<H6>"]
    return fit(lines, 21, "group of the year")


def interview(f):
    lines = opening("<H7>", "<YELLOW>", "              \u25a0 The Monthly Interview \u00b7 Crumpet of Quillmarsh \u25a0")[:-1]
    lines += ["<GREEN>", " Questions by Tuppence are green,", "<BLUE>", " answers by Crumpet are blue.",
              "<GREEN>",
              " Hello Crumpet, and congratulations. How does it feel to be group of the month",
              " again?",
              "<BLUE>",
              " Tired, mostly. September was a long month. But it is nice, of course. We do",
              " not do it for the chart, but we all read it on the first day.",
              "<GREEN>",
              " How did Quillmarsh start?"]
    lines += [PAD, "<H7>"]
    return fit(lines, 22, "interview")
