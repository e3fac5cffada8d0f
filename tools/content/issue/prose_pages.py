"""The written pages: overviews, the groups of the month and the year, the interview."""

from block_letters import picture
from chart_data import standings
from group_stats import in_words
from layout import PAD, fit, justify, opening, paragraphs


def monthly_overview(f):
    order = standings(f["month"], f["month_count"])
    top = order[0]
    lines = opening("<H3>", "<RED>", "                     \u25a0 What Happened in September \u25a0")
    second, third = order[1], order[2]
    newcomers = [g for g in order if f["august"][g] == 0]
    assert second == "Tallowmere" and set(newcomers) == {"Tallowmere", "Gravelmouth", "Marrowkeep", "Umberlight"}
    firsts = sum(1 for item in f["releases"][top] if item[3] == "first")
    items = [item for group in order for item in f["releases"][group]]
    trained = sum(1 for item in items if "+" in item[1] and item[1].split("+")[-1][:1].isdigit())
    with_docs = sum(1 for item in items if "+" in item[1] and "D" in item[1].split("+")[-1])
    assert 3 * trained > 2 * len(items) and 0.28 < with_docs / len(items) < 0.38
    others = sorted((sum(1 for item in f["releases"][g] if item[3] == "first") for g in order[1:]), reverse=True)
    assert firsts > others[0] + others[1]
    assert f["month"][order[3]] - f["month"][order[10]] < 100
    lines += paragraphs(
        "September is the month when the holidays end and the swap boxes fill up again, and this "
        "year was no exception. Thirty-five groups had at least one release scored, and between "
        "them they put out %d releases, the most in any month since the spring. Four of the "
        "thirty-five were not in August's chart: three are new to it, and one is back after a "
        "long summer away." % sum(f["month_count"].values()),
        "%s are the group of the month again, with %d points from %d releases, and this time it "
        "was not close. %s of their releases were the first of their game, more than any two other "
        "groups managed together, and almost all of them came with a trainer. When a group "
        "is that quick and that careful at once, the others can only watch."
        % (top, f["month"][top], f["month_count"][top], in_words(firsts).capitalize()),
        "The story of the month is %s. Formed in August, they went straight to second place with "
        "%d points, ahead of %s, who climbed back to third after a weak August. There has not "
        "been an arrival like it since the chart began. Marrowkeep and Umberlight are the other "
        "two newcomers, and Gravelmouth are back after a summer away, straight into the top "
        "twenty." % (second, f["month"][second], third),
        "Behind the top three the chart is as crowded as ever. Less than a hundred points separate "
        "the places from fourth to eleventh, and most of the groups there scored the bulk of "
        "their points with later releases and trainers, since the firsts went to the top. "
        "Velvet Anvil made the biggest jump in the top ten, on the strength of their docs.",
        "Trainers keep getting bigger. More than two thirds of all scored releases came with one, "
        "and the eight-option trainer, rare a year ago, is almost common now. Docs are a different "
        "story: only about a third of releases had any, and we would like to remind everyone that "
        "four points for a page of honest instructions is the best deal in the rules.",
        "Two disputes reached the chart staff this month. Both were about which of two releases "
        "came first, and both were settled by the upload logs of the boards concerned, as the "
        "rules say. Thanks to the sysops who sent their logs so quickly.")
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
        "theirs this month came with a trainer that works, a good share of them with docs, and "
        "none needed a fix afterwards. When a tester found that one trainer option crashed the "
        "last level of a game, they held the release back for a day rather than put it out and "
        "fix it later, and they still had it on the boards before anyone else.",
        "Quillmarsh are four people: Crumpet, who cracks and leads the group; Fenwick, who writes "
        "the trainers; Oddsock, who supplies originals from a shop he will not name; and Larkspur, "
        "who writes the docs and draws the little quill that runs across every loader. They met "
        "at a computer club more than ten years ago and still meet there every Thursday.",
        "Their home board is Marsh Gas BBS, which is open every night from ten to six. Crumpet "
        "asked us to tell you that the board is not a swap service and that asking for games there "
        "will get you nothing but a friendly lecture.",
        "Their plans for the winter are simple: more of the same. Oddsock has found a second shop "
        "willing to sell him new games on the day they arrive, and Fenwick is working on a "
        "trainer menu that remembers your choices between loads, which he says will be ready "
        "when it is ready.",
        "You can read more about them in this month's interview. Congratulations, Quillmarsh!")
    lines += [PAD, "<H6>"]
    return fit(lines, 44, "group of the month")


def yearly_overview(f):
    order = standings(f["year"], f["year_count"])
    first, second, third = order[0], order[1], order[2]
    assert f["year"][first] - f["year"][second] > 1000 and f["year"][second] - f["year"][third] < 300
    assert len(order) == 66 and order.index("Tallowmere") > 30
    assert f["year"][second] - f["year"][third] < f["month"][third]
    assert f["year"]["Tallowmere"] + 3 * f["month"]["Tallowmere"] > f["year"][order[19]]
    lines = opening("<H4>", "<GREEN>", "                      \u25a0 The Year So Far \u25a0")
    lines += paragraphs(
        "Nine months of 2008 are behind us and the yearly chart is taking shape. %s lead with %d "
        "points from %d releases, more than a thousand points ahead of %s. Unless something "
        "strange happens in the last quarter, the title of the year is theirs to lose."
        % (first, f["year"][first], f["year_count"][first], second),
        "The race for second place is much closer. %s hold it with %d points, but %s are only %d "
        "points behind, less than one good month of releases. Both groups have been in the top ten "
        "of every monthly chart this year, and neither shows any sign of slowing down."
        % (second, f["year"][second], third, f["year"][second] - f["year"][third]),
        "Behind them the table is crowded. The places from fourth to twelfth are held by groups "
        "that have released steadily all year, and a single very good month could move any of "
        "them up three or four places. %s and %s are separated by just %d points."
        % (order[3], order[4], f["year"][order[3]] - f["year"][order[4]]),
        "Sixty-six groups have scored this year, against fifty-one in the same months of last "
        "year. Some of them are old names that came back, some are completely new, and a few have "
        "released only once or twice. Every one of them counts.",
        "The most surprising entry of the year is Tallowmere, who reached the yearly table in a "
        "single month. They cannot catch the leaders this year, but if they keep their pace they "
        "will be in the top twenty by December.",
        "Between them the sixty-six groups have %d scored releases this year, and %d points. That "
        "is fewer than in the same months of last year, when a handful of big groups released at a "
        "pace nobody has matched since, but more groups take part every month, and September was "
        "the busiest month of 2008 so far."
        % (sum(f["year_count"][g] for g in order), sum(f["year"][g] for g in order)),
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
        "ever: %s, in second place, are more than a thousand points behind them. The final "
        "choice is made in December, but it will be hard to find a better one." % (top, f["year"][top], f["year_count"][top], order[1]))
    lines += [PAD, "<H6>"]
    return fit(lines, 21, "group of the year")


def interview(f):
    title = "          \u25a0 The Monthly Interview \u00b7 Crumpet of Quillmarsh \u25a0"
    lines = opening("<H7>", "<YELLOW>", title)[:-1]
    lines += ["<GREEN>", " Questions by Tuppence are printed in green,",
              "<BLUE>", " answers by Crumpet in blue.", "<GREEN>"]
    exchange = [
        ("Crumpet, congratulations: group of the month again. How does it feel?",
         "Tired, mostly, but it is nice. We do not do it for the chart, but we all read it on the "
         "first day, and Fenwick reads it twice."),
        ("Seventeen first releases in one month. What is the secret?",
         "There is no secret. We answer the phone, we test everything, and nobody in the group "
         "sleeps much in the week a big game comes out."),
    ]
    for i, (question, answer) in enumerate(exchange):
        lines += (["<GREEN>"] if i else []) + justify(question) + ["<BLUE>"] + justify(answer)
    lines += [PAD, "<H7>"]
    return fit(lines, 22, "interview")
