"""The shared symbols and sounds of a game module, drawn on the art kit (tools/art/) for one class
prefix: a game's generator calls add_kit(lib, prefix, assets) and places kit_parts(prefix) on its
game panel. The code looks up these names (docs/games.md):

  closeBtn      a button, top right
  scorePanel    rMc1 to rMc5: frame 1 a mark not yet earned, frames 2 to 5 the earned looks
  timerBar      the clock's text field txt
  NiceTryMc     rMc1 to rMc5 as above and boundMc, one frame per result (1 to 5)
  PlayAgainMc   yesBtn, noBtn and closeBtn
  rightEffectmp3, wrongEffectmp3, timesUpmp3 (a 1 s tick the alarm loops): generated tones

Games are drawn on 800 x 600; the shelf shows them at 1.28 times, so a target of 35 points or more
is 44 or more on the shelf.
"""
import math
import shutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[2] / "tools"))
from art import REPOSITORY, output, sound, style  # noqa: E402
from art.library import frame, instance  # noqa: E402
from art.shapes import circle, close_icon, path, polyline, rrect, shape, tick_icon  # noqa: E402
from art.text import ENGLISH, Texts, text  # noqa: E402
import speak  # noqa: E402  (beside this file)

WIDTH, HEIGHT = 800, 600
MARGIN = 16
TARGET = 40                   # the least side of a game's press targets (35 or more)
ACCENT = style.GAMES          # #E07B1F
ACCENT_LIGHT = "#EC9A4E"
ACCENT_DARK = "#B8610F"
ACCENT_PALE = "#FCEBDC"
GOLD = "#F2B705"
GREEN = "#3C9D5D"
BANANA = "#F5D033"
FONT = ENGLISH.font
TEXTS = Texts(HERE / "texts.tsv")
MARK = 44                     # a mark's cell
CLOSE_PLACE = (WIDTH - MARGIN - TARGET, MARGIN)
SCORE_PLACE = (MARGIN, MARGIN)
TIMER_PLACE = (WIDTH - MARGIN - TARGET - 16 - 160, MARGIN)  # left of closeBtn


def t(key):
    return TEXTS.get(key, ENGLISH)


def star(cx, cy, outer, inner):
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = math.radians(-90 + 36 * k)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polyline(points, closed=True)


def mark_frames():
    """Frame 1: an empty place; 2 a star, 3 a medal with a tick, 4 a green star, 5 a banana."""
    c = MARK / 2
    empty = [shape(path(star(c, c, 18, 8), fill=style.TRACK, stroke=style.MUTED))]
    gold_star = [shape(path(star(c, c, 19, 8.5), fill=GOLD, stroke=ACCENT_DARK))]
    medal = [shape(path(circle(c, c, 17), fill=ACCENT, stroke=ACCENT_DARK),
                   tick_icon([(c - 8, c), (c - 2, c + 7), (c + 9, c - 7)], style.WHITE))]
    green_star = [shape(path(star(c, c, 19, 8.5), fill=GREEN, stroke="#2A6E41"))]
    banana = [shape(path(f"M{c - 15:g} {c - 10:g} Q{c - 12:g} {c + 14:g} {c + 15:g} {c + 8:g} "
                         f"Q{c - 4:g} {c + 6:g} {c - 9:g} {c - 13:g} Z", fill=BANANA, stroke="#A8861A"),
                    path(f"M{c - 16:g} {c - 14:g} L{c - 9:g} {c - 13:g}", stroke="#6B5410", width=3, caps="round"))]
    return [empty, gold_star, medal, green_star, banana]


def button_states(width, height, glyph, fill=style.WHITE, edge=style.BORDER):
    """Up, over, down (one point lower, darker) and hit; glyph(dy, colour) gives the face's items."""
    return ([shape(path(rrect(0, 0, width, height), fill=fill, stroke=edge), *glyph(0, ACCENT))],
            [shape(path(rrect(0, 0, width, height), fill=ACCENT_PALE, stroke=ACCENT), *glyph(0, ACCENT))],
            [shape(path(rrect(0, style.DOWN_OFFSET, width, height), fill="#F6D3B4", stroke=ACCENT_DARK),
                   *glyph(style.DOWN_OFFSET, ACCENT_DARK))],
            [shape(path(rrect(0, 0, width, height), fill="#000000"))])


def label_button(lib, name, label, width=136, height=48):
    def states():
        look = {"up": (ACCENT, style.WHITE, 0), "over": (ACCENT_LIGHT, style.WHITE, 0),
                "down": (ACCENT_DARK, style.WHITE, style.DOWN_OFFSET)}
        out = []
        for state in ("up", "over", "down"):
            fill, colour, dy = look[state]
            out.append([shape(path(rrect(0, dy, width, height), fill=fill)),
                        text(label, 0, 10 + dy, width, 30, FONT, size=style.BUTTON_SIZE, color=colour, bold=True,
                             align="center")])
        out.append([shape(path(rrect(0, 0, width, height), fill="#000000"))])
        return out
    lib.button(name, *states())


def add_kit(lib, prefix, assets):
    """Adds the prefix's kit symbols and sounds to lib; assets(relative) is where a media file of the
    library's folder is written (the generator's output() of its assets folder)."""
    n = lambda name: prefix + name  # noqa: E731
    lib.symbol(n("kit_mark"), *mark_frames(), comment="A mark: frame 1 not yet earned, frames 2 to 5 earned.")
    lib.button(n("closeBtn"), *button_states(TARGET, TARGET, lambda dy, colour: [
        close_icon(TARGET / 2, TARGET / 2 + dy, 8, colour)]), comment="Close: back to the shelf.")

    marks = [instance(n("kit_mark"), name=f"rMc{k}", x=72 + (k - 1) * (MARK + 4), y=2) for k in range(1, 6)]
    lib.symbol(n("scorePanel"), [shape(path(rrect(0, 0, 72 + 5 * (MARK + 4), MARK + 4), fill=style.WHITE,
                                           stroke=style.BORDER)),
                                 text(t("score"), 8, 12, 60, 24, FONT, size=style.LABEL_SIZE, color=style.SECONDARY,
                                      bold=True), *marks],
               comment="The five marks of a round.")
    lib.symbol(n("timerBar"), [shape(path(rrect(0, 0, 160, TARGET), fill=ACCENT_DARK)),
                               text("02:00", 0, 6, 160, 30, FONT, size=22, color=style.WHITE, bold=True,
                                    align="center", name="txt")],
               comment="The clock: txt shows minutes and seconds.")

    pop_w, pop_h = 480, 320
    pop_x, pop_y = (WIDTH - pop_w) // 2, (HEIGHT - pop_h) // 2
    backdrop = shape(path(f"M0 0 H{WIDTH} V{HEIGHT} H0 Z", fill=style.DARK, alpha=0.45))
    card = shape(path(rrect(pop_x, pop_y, pop_w, pop_h), fill=style.WHITE, stroke=ACCENT))
    bounds = [[text(t(f"bound{k}"), 0, 0, pop_w, 44, FONT, size=style.TITLE_SIZE, color=ACCENT_DARK, bold=True,
                    align="center")] for k in range(1, 6)]
    lib.symbol(n("kit_bound"), *bounds, comment="The round's result, one frame for 0 or 1 right and one each for 2 to 5.")
    big = 1.5
    nice_marks = [instance(n("kit_mark"), name=f"rMc{k}", scaleX=big, scaleY=big,
                           x=pop_x + (pop_w - 5 * MARK * big - 4 * 12) / 2 + (k - 1) * (MARK * big + 12),
                           y=pop_y + 150) for k in range(1, 6)]
    lib.symbol(n("NiceTryMc"), [backdrop, card, instance(n("kit_bound"), name="boundMc", x=pop_x, y=pop_y + 60),
                                *nice_marks],
               comment="The round end: its marks and boundMc.")

    label_button(lib, n("kit_yes"), t("yes"))
    label_button(lib, n("kit_no"), t("no"))
    lib.symbol(n("PlayAgainMc"), [backdrop, card,
                                  text(t("playAgain"), pop_x, pop_y + 80, pop_w, 44, FONT, size=style.TITLE_SIZE,
                                       color=style.TEXT, bold=True, align="center"),
                                  instance(n("kit_yes"), name="yesBtn", x=pop_x + 88, y=pop_y + 200),
                                  instance(n("kit_no"), name="noBtn", x=pop_x + pop_w - 88 - 136, y=pop_y + 200),
                                  instance(n("closeBtn"), name="closeBtn", x=pop_x + pop_w - TARGET - 12,
                                           y=pop_y + 12)],
               comment="Play again: yesBtn starts again, noBtn and closeBtn leave.")

    for name, file, samples in kit_sounds():
        sound.write_ogg(assets(file), samples)
        lib.media("sound", n(name), file)


def add_voices(lib, prefix, table, folder):
    """Declares the voices of a table (speak.py) in lib. The files are spoken by hand and committed
    under folder (relative to the repository); a run into another root copies them there, so the
    library it writes loads. A voice not yet spoken fails the generator."""
    for name, file, _ in speak.voices(table):
        committed = REPOSITORY / folder / file
        if not committed.is_file():
            raise FileNotFoundError(f"{committed}: speak the voices first (games/qzGameKit/art/speak.py)")
        target = Path(output(f"{folder}/{file}"))
        if target.resolve() != committed.resolve():
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(committed, target)
        lib.media("sound", prefix + name, file)


def kit_sounds():
    right = sound.mix(sound.tone(660, 0.18, volume=0.4),
                      [0.0] * int(0.12 * sound.RATE) + sound.tone(990, 0.3, volume=0.4))
    wrong = sound.chirp(240, 150, 0.45, volume=0.45)
    tick = sound.tone(1200, 0.05, volume=0.5) + [0.0] * (sound.RATE - int(0.05 * sound.RATE))
    return [("rightEffectmp3", "media/rightEffect.ogg", right),
            ("wrongEffectmp3", "media/wrongEffect.ogg", wrong),
            ("timesUpmp3", "media/timesUp.ogg", tick)]


def kit_parts(prefix):
    """The kit's parts on a game panel at their places: closeBtn, scorePanel and timerBar."""
    return [instance(prefix + "scorePanel", name="scorePanel", x=SCORE_PLACE[0], y=SCORE_PLACE[1]),
            instance(prefix + "timerBar", name="timerBar", x=TIMER_PLACE[0], y=TIMER_PLACE[1] + 4),
            instance(prefix + "closeBtn", name="closeBtn", x=CLOSE_PLACE[0], y=CLOSE_PLACE[1])]
