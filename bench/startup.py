#!/usr/bin/env python3
"""Whole-process start-up times: exec to a drawn shelf, beside baselines measured in the same run.

  bench/startup.py [--build DIR] [--runs N] [--entries 2000,10000] [--no-desktop]

Headless: `kestrova --headless` on a script that lets the 3000 ms welcome hold pass on the virtual
clock (it costs no waiting) and then draws the visible area ("draw"); the time is exec to exit.
Desktop (needs DISPLAY, e.g. Xvfb): the window reports every frame it shows
(KESTROVA_REPORT_FRAMES); the shelf's frame is the first one after the still welcome's hold (a
frame more than 2.5 s after the one before), and the figure is its arrival less the 3000 ms hold. Baselines: /bin/true and `kestrova --version`. Big catalogues are
generated here from the sample entries, every entry with a thumbnail file of its own (hard links).
Prints the median and the fastest run in ms, and the largest resident size in MB.
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import xml.etree.ElementTree as ET

HOLD_MS = 3000
# A window that shows no shelf in this time fails the run instead of stalling it.
DESKTOP_LIMIT_S = 30


def run_once(argv, env=None):
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = (time.perf_counter() - start) * 1000
    proc.returncode = os.waitstatus_to_exitcode(status)
    return elapsed, usage.ru_maxrss / 1024, proc.returncode, out.decode(errors="replace")


def measure(name, argv, runs, expect=None, env=None):
    times, peak = [], 0.0
    for _ in range(runs):
        ms, rss, code, out = run_once(argv, env)
        if code != 0 or (expect and expect not in out):
            sys.exit(f"{name}: exit {code}, output:\n{out[-2000:]}")
        times.append(ms)
        peak = max(peak, rss)
    report(name, times, peak)


def desktop_once(argv, env):
    """Exec to the shelf's first frame less the hold, and the largest resident size."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    limit = threading.Timer(DESKTOP_LIMIT_S, proc.kill)
    limit.start()
    shelf, previous = None, 0.0
    try:
        for line in proc.stderr:
            if not line.startswith(b"frame at"):
                continue
            now = (time.perf_counter() - start) * 1000
            if now - previous > 2500:
                shelf = now - HOLD_MS
                break
            previous = now
    finally:
        limit.cancel()
        rss = 0.0
        try:
            with open(f"/proc/{proc.pid}/status") as status:
                rss = int(re.search(r"VmHWM:\s+(\d+)", status.read()).group(1)) / 1024
        except (OSError, AttributeError):
            pass
        proc.send_signal(signal.SIGTERM)
        proc.wait()
    if shelf is None:
        sys.exit(f"desktop: the window showed no shelf within {DESKTOP_LIMIT_S} s")
    return shelf, rss


def measure_desktop(name, argv, runs, env):
    times, peak = [], 0.0
    for _ in range(runs):
        ms, rss = desktop_once(argv, env)
        times.append(ms)
        peak = max(peak, rss)
    report(name, times, peak)


def report(name, times, peak):
    print(f"{name:<44} median {statistics.median(times):7.1f} ms   fastest {min(times):7.1f} ms   "
          f"peak {peak:6.1f} MB", flush=True)


def catalogue(content, entries, work):
    """An application folder like the sample one whose catalogue has `entries` entries."""
    app = os.path.join(work, f"app-{entries}")
    os.makedirs(os.path.join(app, "generated"))
    for item in os.listdir(content):
        if item != "gamelist.xml":
            os.symlink(os.path.join(content, item), os.path.join(app, item))
    tree = ET.parse(os.path.join(content, "gamelist.xml"))
    root = tree.getroot()
    samples = list(root.findall("game"))
    for game in samples:
        root.remove(game)
    for i in range(entries):
        game = ET.fromstring(ET.tostring(samples[i % len(samples)]))
        thumbnail = f"generated/{i}_t.png"
        source = os.path.join(content, game.get("thumbnail"))
        try:
            os.link(os.path.realpath(source), os.path.join(app, thumbnail))
        except OSError:
            shutil.copyfile(source, os.path.join(app, thumbnail))
        game.set("thumbnail", thumbnail)
        game.set("gid", f"{game.get('gid')}_{i}")
        game.set("gname", f"{game.get('gname')} {i}")
        for link in ("prev", "next", "jump"):
            game.attrib.pop(link, None)
        root.append(game)
    tree.write(os.path.join(app, "gamelist.xml"), encoding="utf-8", xml_declaration=True)
    return app


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(root, "build"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--entries", default="2000,10000")
    parser.add_argument("--no-desktop", action="store_true")
    args = parser.parse_args()
    kestrova = os.path.join(args.build, "app", "kestrova")
    content = os.path.join(args.build, "content")

    work = tempfile.mkdtemp(prefix="kestrova-startup-")
    try:
        storage = os.path.join(work, "data", "kestrova")
        os.makedirs(storage)
        agree = os.path.join(work, "agree.txt")
        with open(agree, "w") as f:
            f.write("wait 100\nweb-navigate http://agreed.kestrova.invalid/\nwait 100\n")
        subprocess.run([kestrova, "--headless", "--app", content, "--storage", storage, "--script", agree],
                       check=True, stdout=subprocess.DEVNULL)
        shelf = os.path.join(work, "shelf.txt")
        with open(shelf, "w") as f:
            f.write(f"wait {HOLD_MS + 100}\ndraw\n")

        measure("baseline /bin/true", ["/bin/true"], args.runs)
        measure("baseline kestrova --version", [kestrova, "--version"], args.runs)
        headless = [kestrova, "--headless", "--storage", storage, "--script", shelf]
        measure("headless, sample content", headless + ["--app", content], args.runs, "drawn")
        apps = {}
        for n in [int(n) for n in args.entries.split(",") if n]:
            apps[n] = catalogue(content, n, work)
            measure(f"headless, {n} entries", headless + ["--app", apps[n]], max(3, args.runs // 3), "drawn")

        if args.no_desktop or not os.environ.get("DISPLAY"):
            return
        env = dict(os.environ, HOME=work, XDG_DATA_HOME=os.path.join(work, "data"), KESTROVA_REPORT_FRAMES="1",
                   WEBKIT_DISABLE_COMPOSITING_MODE="1")
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1", "--print-pid=1"],
                             check=True, capture_output=True, text=True).stdout.split()
        env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        try:
            measure_desktop("desktop window, sample content", [kestrova, "--app", content], args.runs, env)
            for n, app in apps.items():
                measure_desktop(f"desktop window, {n} entries", [kestrova, "--app", app], max(3, args.runs // 3),
                                env)
        finally:
            os.kill(int(bus[1]), signal.SIGTERM)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
