"""The issue's figures: every group's releases of September 2008 and the standings they make.

All points follow the scoring rules printed in the Rules section, so every table agrees with
every other: monthly points are the sum of a group's releases, the year adds the months before,
the all-time table adds the years before."""

import random

MONTH = "09"
YEAR = "08"

# The 35 groups with releases this month, with a line about each one for the stats pages.
ACTIVE = [
    "Quillmarsh", "Brassfinch", "Tallowmere", "Copper Heron", "Vexmoor", "Glintwick",
    "Orrery Crew", "Paper Kestrel", "Saltgrove", "Thimblecrack", "Mirefox", "Nightjar Ink",
    "Velvet Anvil", "Cobbleworks", "Ashlark", "Duskwain", "Fernhollow", "Gravelmouth",
    "Hollyquay", "Inkwharf", "Juniper Six", "Kettlebrook", "Lumenfell", "Marrowkeep",
    "Nettlewire", "Oakspindle", "Pewterline", "Quartzmoth", "Rookhaven", "Sablequill",
    "Tinderloft", "Umberlight", "Wickerjaw", "Yarrowmint", "Zestwold",
]

# Groups that released earlier this year but not in September.
YEAR_ONLY = [
    "Bramblegate", "Cinderholt", "Dormouse Ltd", "Elkwater", "Fennelby", "Gorsecombe",
    "Hazelspur", "Ivory Sprat", "Jasperlode", "Kelpmoor", "Lichenway", "Mullwood",
    "Nookery", "Ochrestead", "Plovercraft", "Quaysiders", "Rushlight Team", "Sorrelby",
    "Tealworth", "Urchin Guild", "Vetchfield", "Woldmark", "Yewcastle Crew", "Zincwhistle",
    "Barleycorn Six", "Chalkpit", "Driftmallow", "Emberquay", "Flintnose", "Gannetworks",
    "Hobnail",
]

# Groups that scored only before 2008.
ALLTIME_ONLY = [
    "Acornhatch", "Alderwisp", "Anchorpuff", "Applewight", "Ashcombe", "Auklight", "Badgerquay",
    "Barnacle Six", "Beetlebrook", "Bilgewater Crew", "Birchmoot", "Blotterby", "Bobbinworth",
    "Bracketmere", "Brindlefax", "Buttonhook", "Cabbage Union", "Candlewick Ltd", "Caravel Boys",
    "Carrowglen", "Chaffinch Works", "Chimneypot", "Cinnabar Moth", "Clinkerton", "Clovehatch",
    "Cobnut Cartel", "Coldfrith", "Corkscrew Six", "Crabapple Guild", "Cresswick", "Damsonridge",
    "Dapplegate", "Dewpond Crew", "Dimity", "Dormer Boys", "Driftwood Union", "Duckweed",
    "Eiderbrook", "Elderquill", "Emberwick", "Fathomless", "Fernbrake", "Figwort", "Flaxstone",
    "Flotsam Guild", "Foxglove Ltd", "Frostmoot", "Gimlet Crew", "Glowworm Six", "Gorsefire",
    "Grainloft", "Greywether", "Gullstream", "Hammerpond", "Harebell", "Hartshorn", "Hedgepig",
    "Hempstring", "Hobgoblin Ink", "Hollowcomb", "Inchworm", "Indigostone", "Isinglass",
    "Jackdaw Union", "Jamjar Crew", "Jutewharf", "Kestlefield", "Kingcup", "Knapweed", "Lacewing",
    "Lampwick", "Larchmont", "Leatherjack", "Linnethatch", "Lodestar Boys", "Mallowfen",
    "Marlinspike", "Mayfly Guild", "Mistlethwaite", "Mudlark Crew", "Nettlebed", "Nutmeg Cartel",
    "Oatcake Union", "Oriole Six", "Osierridge", "Owlpen", "Parsnip Boys", "Periwinkle",
    "Pipistrelle", "Quernstone", "Quoitbrook", "Ragwort", "Redpoll Ltd", "Rowanstone", "Rushmoor",
    "Saddlesoap", "Sedgewharf",
]

TITLES = [
    "Moonbrick Derby", "Pillbox Pete", "Gravy Train II", "Lantern Lake", "Turnip Commando",
    "Sky Plumber", "Orbital Laundry", "Castle Mildew", "Frogmarch Deluxe", "Bellhop Panic",
    "Cinder Alley", "Dredge Runner", "Eelgrass", "Fuzzbox Rally", "Goblin Tax Office",
    "Hopscotch 3000", "Ironing Board Wars", "Jelly Reactor", "Kilnworks", "Mothball Mansion",
    "Nimbus Courier", "Oxbow Raiders", "Pantry Raid", "Quagmire Quest", "Rivet Rumble",
    "Sprocket Jack", "Tugboat Tessa", "Umbrella Squad", "Vapour Mines", "Weasel Patrol",
    "Xylo Drift", "Yodel Pass", "Zeppelin Post", "Brick Bishop", "Chimney Sweep Saga",
    "Doughnut Defender", "Flannel Force", "Grub Cavern", "Kettle Kid", "Mop Knight",
    "Pebble Golf", "Sardine Run", "Trowel Tower", "Wobble Keep",
]

# The one title with angle brackets in it; only the month's leaders released it.
BRACKET_TITLE = "Press <Fire> To Begin"

# Scoring, as the Rules section states it.
FIRST_RELEASE = 30
LATER_RELEASE = 10
PREVIEW = 12
FIX = 6
PER_TRAINER_OPTION = 2
DOCS = 4
HIGHSCORE_SAVER = 3


def release_points(kind, trainers, docs, saver):
    base = {"first": FIRST_RELEASE, "later": LATER_RELEASE, "preview": PREVIEW, "fix": FIX}[kind]
    return base + PER_TRAINER_OPTION * trainers + DOCS * docs + HIGHSCORE_SAVER * saver


def release_title(title, kind, trainers, docs, saver):
    if kind == "preview":
        return title + " Preview"
    if kind == "fix":
        return title + " Fix"
    tags = ("+" + str(trainers) if trainers else "") + ("D" if docs else "") + ("H" if saver else "")
    if tags and not trainers:
        tags = "+" + tags
    return (title + " " + tags).strip()


def make_releases(rng):
    """Releases per active group: (day, title text, points, kind), in date order."""
    first_taken = set()
    releases = {}
    for rank, group in enumerate(ACTIVE):
        count = max(3, int(24 - rank * 0.55 + rng.randint(-2, 2)))
        days = sorted(rng.randint(1, 30) for _ in range(count))
        titles = rng.sample(TITLES, count)
        if rank == 0:
            titles[len(titles) // 2] = BRACKET_TITLE
        items = []
        own = []      # the group's own first and later releases so far; only those get fixes
        for day, title in zip(days, titles):
            roll = rng.random()
            if roll < 0.08:
                kind = "preview"
            elif roll < 0.14 and own:
                kind = "fix"
                title = rng.choice(own)
            elif title not in first_taken and rng.random() < 0.75 - rank * 0.012:
                kind = "first"
                first_taken.add(title)
            else:
                kind = "later"
            if kind in ("first", "later"):
                own.append(title)
            trainers = rng.choice([0, 0, 1, 2, 3, 4, 5, 6, 8]) if kind in ("first", "later") else 0
            docs = 1 if kind in ("first", "later") and rng.random() < 0.35 else 0
            saver = 1 if kind in ("first", "later") and rng.random() < 0.2 else 0
            items.append((day, release_title(title, kind, trainers, docs, saver),
                          release_points(kind, trainers, docs, saver), kind))
        releases[group] = items
    return releases


def alltime_names():
    assert len(ALLTIME_ONLY) == 97 and not set(ALLTIME_ONLY) & set(ACTIVE + YEAR_ONLY)
    return list(ALLTIME_ONLY)


def standings(points, counts):
    """Groups with points, best first; ties broken by fewer releases, then by name."""
    groups = [g for g in points if points[g] > 0]
    return sorted(groups, key=lambda g: (-points[g], counts[g], g))


def make_issue_figures(seed=25):
    rng = random.Random(seed)
    releases = make_releases(rng)
    old_names = alltime_names()
    month = {g: sum(item[2] for item in releases[g]) for g in ACTIVE}
    month_count = {g: len(releases[g]) for g in ACTIVE}
    everyone = ACTIVE + YEAR_ONLY + old_names
    # A group's usual monthly form: this month's points for the active groups, a smaller
    # figure for those that were quiet; the months before scatter around it.
    form = {g: month[g] for g in ACTIVE}
    for g in YEAR_ONLY:
        form[g] = rng.randint(60, 260)
    for g in old_names:
        form[g] = rng.randint(30, 320)
    august = {g: 0 for g in everyone}
    august_count = {g: 0 for g in everyone}
    newcomers = {"Tallowmere", "Gravelmouth", "Marrowkeep", "Umberlight"}
    for g in [a for a in ACTIVE if a not in newcomers] + YEAR_ONLY[:6]:
        august[g] = int(form[g] * rng.uniform(0.7, 1.3))
        august_count[g] = max(2, august[g] // rng.randint(19, 25))
    before = {}        # January to August 2008
    before_count = {}
    for g in everyone:
        months = 0 if g in old_names else (rng.randint(5, 7) if g not in newcomers else 0)
        if g in YEAR_ONLY:
            months = rng.randint(1, 6)
        points = [int(form[g] * rng.uniform(0.5, 1.3)) for _ in range(months)]
        before[g] = august[g] + sum(points)
        before_count[g] = august_count[g] + sum(max(1, p // rng.randint(18, 26)) for p in points)
    early = {}         # October 2006 to December 2007
    early_count = {}
    for g in everyone:
        # Gravelmouth was away for the summer, not new: only the other three never released before.
        months = rng.randint(1, 15) if g not in newcomers or g == "Gravelmouth" else 0
        if g in ACTIVE[:12]:
            months = rng.randint(10, 15)
        if g in newcomers and g != "Gravelmouth":
            months = 0
        points = [int(form[g] * rng.uniform(0.4, 1.2)) for _ in range(months)]
        early[g] = sum(points)
        early_count[g] = sum(max(1, p // rng.randint(18, 26)) for p in points)
    year = {g: before[g] + month.get(g, 0) for g in everyone}
    year_count = {g: before_count[g] + month_count.get(g, 0) for g in everyone}
    alltime = {g: early[g] + year[g] for g in everyone}
    alltime_count = {g: early_count[g] + year_count[g] for g in everyone}
    return {
        "releases": releases,
        "month": month, "month_count": month_count,
        "august": august, "august_count": august_count,
        "year": year, "year_count": year_count,
        "year_before": before, "year_before_count": before_count,
        "alltime": alltime, "alltime_count": alltime_count,
        "alltime_before": {g: early[g] + before[g] for g in everyone},
        "alltime_before_count": {g: early_count[g] + before_count[g] for g in everyone},
    }


def movement(now_order, before_order):
    """Per group its move since the last issue: '+3', '-1', '=' or 'new'."""
    before_pos = {g: i + 1 for i, g in enumerate(before_order)}
    moves = {}
    for i, g in enumerate(now_order):
        if g not in before_pos:
            moves[g] = "new"
        else:
            d = before_pos[g] - (i + 1)
            moves[g] = "=" if d == 0 else ("+%d" % d if d > 0 else "%d" % d)
    return moves


if __name__ == "__main__":
    f = make_issue_figures()
    order = standings(f["month"], f["month_count"])
    for i, g in enumerate(order):
        print(i + 1, g, f["month"][g], f["month_count"][g])
    print(len(standings(f["year"], f["year_count"])), len(standings(f["alltime"], f["alltime_count"])))
