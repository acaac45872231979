#!/usr/bin/python3
"""Runs the program with the desktop's screen reader, Orca, and checks what it says. Speech goes
through speech-dispatcher to its generic output module, which writes every text it is asked to
say into a file instead of a sound card. The keys are pressed on the display as a user presses
them; each step waits until the words it expects have been said, and prints what was said.

Orca, when started, looks for other processes of the user named orca (`pgrep -u UID -x orca`):
with --replace it kills them, without it it refuses to run while one is there. A developer's own
screen reader is such a process. So the check runs in a PID namespace of its own, with /proc
showing only that namespace: the display, the buses, the speech server and Orca run there, Orca
sees no process but its own and those the check started, and everything in it ends with the
check. Orca is started without --replace, so it could only ever refuse, never kill. Where no
such namespace can be made, the check is skipped.

    orca_check.py PROGRAM                  the whole check
    orca_check.py --beside-decoy PROGRAM   a process named orca started beside a short run of it
                                           is still running at the end
"""

import fcntl
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import speechd

# Every wait ends by itself; the whole run ends within the test's own time limit.
STEP_SECONDS = float(os.environ.get("VELMORA_ORCA_STEP_SECONDS", "60"))
START_SECONDS = 60.0
# How long a run waits for another run's screen reader to finish.
TURN_SECONDS = float(os.environ.get("VELMORA_ORCA_TURN_SECONDS", "300"))
# What ctest takes for a skipped test.
SKIPPED = 77
HERE = os.path.dirname(os.path.abspath(__file__))
# Orca drops an event queued behind a newer one of the same kind.
QUEUE_PRUNED = re.compile(r"EVENT MANAGER: Pruning (?!event queue)")
failures = []


class StepFailed(Exception):
    """A step did not hear what it waited for: the steps after it would not start where they
    expect, so the run stops there."""


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what)
    if not condition:
        failures.append(what)
    return condition


class Speech:
    """speech-dispatcher with a module that writes what it is to say, one text a line."""

    def __init__(self, work, env):
        self.said = os.path.join(work, "said.txt")
        self.read = 0
        config = os.path.join(work, "speech")
        os.makedirs(os.path.join(config, "modules"))
        open(self.said, "w").close()
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('LogLevel 3\nLogDir "%s"\n' % work)
            # No sound card: the module never plays, but the server opens an output first.
            f.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
            f.write('AddModule "recorder" "sd_generic" "recorder.conf"\n')
            f.write('DefaultModule recorder\nDefaultLanguage "en"\n')
        with open(os.path.join(config, "modules", "recorder.conf"), "w") as f:
            # The module puts the text in $DATA with its single quotes escaped for the shell.
            f.write('GenericExecuteSynth "printf \'%%s\\\\n\' \\\'$DATA\\\' >> %s"\n' % self.said)
            f.write('AddVoice "en" "MALE1" "recorder"\nDefaultVoice "recorder"\n')
            f.write('GenericLanguage "en" "en" "utf-8"\n')
        socket = os.path.join(work, "speechd.sock")
        self.process = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--socket-path", socket, "--log-dir", work],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.address = "unix_socket:" + socket
        self.client = None
        deadline = time.monotonic() + START_SECONDS
        while self.client is None and self.process.poll() is None:
            try:
                self.client = speechd.SSIPClient("velmora-check", address=self.address,
                                                 autospawn=False)
            except (OSError, speechd.SSIPError):
                if time.monotonic() > deadline:
                    break
                time.sleep(0.05)
        if self.client is not None:
            self.client.set_priority(speechd.Priority.MESSAGE)

    def new_lines(self):
        with open(self.said, encoding="utf-8", errors="replace") as f:
            f.seek(self.read)
            text = f.read()
        # Only whole lines: the module may be writing the last one.
        end = text.rfind("\n") + 1
        self.read += len(text[:end].encode("utf-8"))
        return [line.strip() for line in text[:end].splitlines() if line.strip()]

    def stop(self):
        if self.client is not None:
            self.client.close()
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class OrcaLog:
    """Orca's debug log, read as it grows. Orca queues the events it takes from the bus, and
    handles each between a line that starts with vvvvv and one that starts with ^^^^^."""

    def __init__(self, path):
        self.path = path
        self.read = 0
        self.waiting = 0
        self.handling = False

    def idle(self):
        """True when Orca has handled or dropped every event it queued, and handles none."""
        try:
            with open(self.path, "rb") as f:
                f.seek(self.read)
                text = f.read()
        except FileNotFoundError:
            return False
        end = text.rfind(b"\n") + 1
        self.read += end
        for line in text[:end].decode("utf-8", "replace").splitlines():
            if "EVENT MANAGER: Queueing " in line:
                self.waiting += 1
            elif "EVENT MANAGER: Dequeued " in line or QUEUE_PRUNED.search(line):
                self.waiting -= 1
            elif line.startswith("vvvvv PROCESS "):
                self.handling = True
            elif line.startswith("^^^^^ PROCESS "):
                self.handling = False
        return self.waiting <= 0 and not self.handling


class Listener:
    """Gathers what is said, step by step."""

    def __init__(self, speech, orca_log):
        self.speech = speech
        self.orca_log = orca_log
        self.marks = 0
        self.step_lines = []
        self.all_lines = []

    def wait_for(self, pattern, seconds=STEP_SECONDS):
        """Waits until a line said in this step matches; returns it, or None when time is up."""
        expression = re.compile(pattern)
        deadline = time.monotonic() + seconds
        while True:
            self.step_lines += self.speech.new_lines()
            found = next((l for l in self.step_lines if expression.search(l)), None)
            if found is not None or time.monotonic() > deadline:
                return found
            time.sleep(0.05)

    def heard(self, pattern):
        return self.count(pattern) > 0

    def count(self, pattern):
        """How many lines said in this step match."""
        expression = re.compile(pattern)
        return sum(1 for l in self.step_lines if expression.search(l))

    def settle(self):
        """Waits until Orca has finished with the last key: it has handled every event given it,
        and a mark the check then says itself, queued behind everything Orca said before, has
        been written. Again while Orca took a new event meanwhile."""
        deadline = time.monotonic() + STEP_SECONDS
        while time.monotonic() < deadline:
            while not self.orca_log.idle() and time.monotonic() < deadline:
                time.sleep(0.05)
            self.marks += 1
            mark = "check mark %d" % self.marks
            self.speech.client.speak(mark)
            if self.wait_for("^%s$" % mark, deadline - time.monotonic()) is None:
                break
            self.step_lines.remove(mark)
            if self.orca_log.idle():
                return
        check(False, "Orca finishes with a key within %d seconds" % STEP_SECONDS)

    def step(self, title, keys=(), typed=None, expect=None, what=None, required=True,
             seconds=STEP_SECONDS):
        """Presses keys (or types a text) and waits for a line matching `expect`; a required
        step that does not hear it stops the run."""
        self.step_lines = []
        for key in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            time.sleep(0.05)
        if typed is not None:
            subprocess.run(["xdotool", "type", "--delay", "120", typed], check=True)
        found = self.wait_for(expect, seconds) if expect else None
        self.settle()
        self.all_lines += self.step_lines
        print("-- " + title)
        for line in self.step_lines:
            print("   says: " + line)
        if expect and (required or what):
            check(found is not None, what or ("said: /%s/" % expect))
        if expect and required and found is None:
            raise StepFailed(title)
        return found


def review_down_to(listen, page, pattern, presses=18):
    """Reads the window in flat review (the desktop layout's keypad: 8 the line, 9 the next one)
    from the focused control's line down, until a line matches `pattern` or the status bar,
    the window's last line, is read."""
    for key in ["KP_Up"] + ["KP_Page_Up"] * presses:
        line = listen.step("flat review of the %s page, %s" % (page, key), [key], expect=r"\S",
                           required=False)
        if line is None or re.search(r"contact: ", line) or re.search(pattern, line):
            break
    check(listen.heard(pattern), "flat review reads the %s page: /%s/" % (page, pattern))


def flat_review_of_pages(listen):
    """Pages turned to while the screen reader runs are read in flat review: Extras with the
    chosen stone's effects, Info and Cities. Starts on the Extras page, a stone chosen."""
    review_down_to(listen, "Extras", r"^Aetherius$")
    review_down_to(listen, "Extras", r"^Fortify Magicka 50$")
    listen.step("Ctrl+Tab to the Info page", ["ctrl+Tab"], expect=r"Doomstones' Info")
    check(not listen.heard(r"^Province of Velmora"), "the turn is told without the map between")
    review_down_to(listen, "Info", r"Interactive Map of Velmora")
    listen.step("Ctrl+Tab to the Standard page", ["ctrl+Tab"], expect=r"Elven Ruins|Places")
    listen.step("Ctrl+Tab to the Cities page", ["ctrl+Tab"], expect=r"Bravil")
    check(not listen.heard(r"^Province of Velmora"), "the turn is told without the map between")
    review_down_to(listen, "Cities", r"\bSkingrad\b")


def pid_namespace():
    return os.readlink("/proc/self/ns/pid")


def ways_to_stand_alone():
    """unshare's options for a PID namespace of its own with its own /proc, and the user
    namespace that lets a user who is not root make one. The first child is the namespace's
    first process; when unshare is killed, so is it, and with it the whole namespace."""
    alone = ["--pid", "--fork", "--mount-proc", "--kill-child"]
    ways = [["unshare"] + alone] if os.geteuid() == 0 else []
    # The user keeps their own id inside, so the buses' peers are who they say they are.
    ways.append(["unshare", "--user", "--map-current-user"] + alone)
    return ways


def take_turn():
    """Runs of this check from checkouts that start Orca with --replace kill every Orca of the
    user that they see, one in a namespace too, so all runs on the machine take turns through a
    lock of the user's, which goes with the process. Returns the open lock, or None when the
    turn did not come."""
    lock = open(os.path.join(tempfile.gettempdir(), "velmora-orca-%d.lock" % os.getuid()), "w")
    deadline = time.monotonic() + TURN_SECONDS
    while True:
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            # Held by unshare too, which this process becomes or starts.
            os.set_inheritable(lock.fileno(), True)
            return lock
        except BlockingIOError:
            if time.monotonic() > deadline:
                lock.close()
                return None
            time.sleep(0.2)


def alone(program):
    """The command that runs the check in a PID namespace of its own, or the reason there is
    none."""
    if shutil.which("unshare") is None:
        return None, "unshare (util-linux) is not installed"
    reasons = []
    for way in ways_to_stand_alone():
        tried = subprocess.run(way + ["true"], stdin=subprocess.DEVNULL, capture_output=True,
                               text=True, timeout=START_SECONDS)
        if tried.returncode == 0:
            return way + [os.path.join(HERE, "run_with_accessibility_bus.sh"), sys.executable,
                          os.path.abspath(__file__), "--alone", pid_namespace(), program], None
        reasons.append("%s: %s" % (" ".join(way), tried.stderr.strip()))
    return None, "no PID namespace of its own can be made here (" + "; ".join(reasons) + ")"


def alone_in(outer):
    """True when this process is in another PID namespace than `outer` and /proc lists that
    namespace: then `pgrep`, and so Orca, sees only what the check started."""
    with open("/proc/self/status") as status:
        ids = next(line for line in status if line.startswith("NSpid:")).split()[1:]
    return pid_namespace() != outer and len(ids) == 1


def others_named_orca():
    """The user's processes Orca takes for other screen readers, as Orca itself lists them."""
    listed = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True)
    return [int(pid) for pid in listed.stdout.split() if int(pid) != os.getpid()]


def beside_a_decoy(command):
    """Starts a process named orca, as a user's own screen reader is, runs the check up to the
    window's announcement, and checks that the process is still running. Returns the check's
    exit status."""
    work = tempfile.mkdtemp(prefix="velmora-orca-decoy-")
    decoy = None
    try:
        path = os.path.join(work, "orca")
        shutil.copy(shutil.which("sleep"), path)
        decoy = subprocess.Popen([path, "3600"])
        # Named orca once it has started the copy.
        deadline = time.monotonic() + START_SECONDS
        while decoy.pid not in others_named_orca() and time.monotonic() < deadline:
            time.sleep(0.05)
        if not check(decoy.pid in others_named_orca(),
                     "the decoy is one Orca takes for another screen reader"):
            return 1
        status = subprocess.run(command, env=dict(os.environ, VELMORA_ORCA_START_ONLY="1"),
                                stdin=subprocess.DEVNULL).returncode
        check(decoy.poll() is None, "the process named orca that the check did not start is "
              "still running")
        return status
    finally:
        if decoy is not None:
            decoy.kill()
            decoy.wait()
        shutil.rmtree(work, ignore_errors=True)


def main(program, start_only):
    work = tempfile.mkdtemp(prefix="velmora-orca-")
    env = dict(os.environ)
    for folder in ("home", "config", "data", "cache"):
        os.makedirs(os.path.join(work, folder))
    # The screen reader's settings and caches stay in the run's own folder.
    env.update(HOME=os.path.join(work, "home"), XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), XDG_CACHE_HOME=os.path.join(work, "cache"))
    # Orca runs the user's customizations at start: there its log is written line by line, so
    # that the check follows it as it grows.
    os.makedirs(os.path.join(work, "data", "orca"))
    with open(os.path.join(work, "data", "orca", "orca-customizations.py"), "w") as f:
        f.write("from orca import debug\n"
                "if debug.debugFile:\n"
                "    debug.debugFile.reconfigure(line_buffering=True)\n")
    speech = Speech(work, env)
    if not check(speech.client is not None, "the speech server takes a client"):
        speech.stop()
        return
    env["SPEECHD_ADDRESS"] = speech.address
    listen = Listener(speech, OrcaLog(os.path.join(work, "orca")))
    orca = window = None
    try:
        orca = subprocess.Popen(["orca", "--debug-file=" + os.path.join(work, "orca")],
                                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not check(listen.wait_for(r"Screen reader on", START_SECONDS) is not None,
                     "Orca starts and speaks"):
            return
        app_env = dict(env)
        app_env["QT_QPA_PLATFORM"] = "xcb"
        app_env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        window = subprocess.Popen([program], env=app_env)
        # A busy machine may start the window late; the window manager may leave it inactive.
        if listen.step("the window opens", expect=r"^Map of Velmora frame", required=False,
                       seconds=START_SECONDS) is None:
            subprocess.run(["xdotool", "search", "--sync", "--name", "^Map of Velmora$",
                            "windowactivate"], check=False, timeout=STEP_SECONDS)
            listen.step("the window activated", expect=r"^Map of Velmora frame",
                        what="the window is announced as the frame \"Map of Velmora\"")
        if start_only:
            return
        # The pointer rests outside the window, so the hover poll leaves panel 0 alone.
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)

        # The map has the focus as the window opens. Every change of view is told: a zoom step
        # with its scale and where the view is, a scroll step into another region; O tells what
        # the overview shows.
        listen.step("Ctrl+minus on the map", ["ctrl+minus"], expect=r"^1:2\b",
                    what="Ctrl+minus on the map tells the scale 1:2")
        check(listen.heard(r"^In the Greyfell Highlands"), "the zoom step tells where the view is")
        listen.step("Ctrl+0 on the map", ["ctrl+0"], expect=r"^1:1\b",
                    what="Ctrl+0 tells the scale 1:1")
        listen.step("End on the map", ["End"], expect=r"^(In|On) the (?!Greyfell)",
                    what="a scroll step into another region tells it")
        listen.step("Home on the map", ["Home"], expect=r"^In the Greyfell Highlands",
                    what="a scroll step back tells the region again")
        listen.step("O on the map", ["o"], expect=r"^Frame in the Greyfell Highlands",
                    what="O on the map tells what the overview shows")

        # The typical request, by keyboard alone: the tabs, the category buttons, Caves, the
        # list, the sixth entry.
        listen.step("Tab to the tabs", ["Tab"], expect=r"Standard")
        listen.step("Tab to the category buttons", ["Tab"], expect=r"Elven Ruins")
        check(listen.count(r"Choose Type") == 1, "entering the group names it once")
        # Down goes from the foot of the first column to the top of the second, Up back.
        for key, name in (("Down", "Landmarks"), ("Down", "Daedric Shrines"),
                          ("Down", "Fort Ruins"), ("Down", "Cities"), ("Down", "Camps"),
                          ("Up", "Cities"), ("Right", "Inns"), ("Up", "Caves")):
            listen.step(key + " to " + name, [key], expect=r"\b%s\b" % name)
            check(not listen.heard(r"Choose Type"), "within the group its name is not told")
        listen.step("Space on Caves", ["space"], expect=r"selected|checked")
        listen.step("Shift+Tab to the places list", ["shift+Tab"], expect=r"Places")
        listen.step("Home", ["Home"], expect=r"Amelion Tomb")
        for name in ("Arrowshaft Cavern", "Barren Cave", "Basalt Hollow", "Bearclaw Grotto"):
            listen.step("Down to " + name, ["Down"], expect=re.escape(name))
        listen.step("Down to Bleak Flats Cave", ["Down"], expect=r"Bleak Flats Cave")
        check(listen.heard(r"Cave in the West Weald, 1\.4 leagues north-west of Skingrad"),
              "Bleak Flats Cave is told with where it is")
        check(listen.count(r"^Bleak Flats Cave\b") == 1, "the place located is named once")
        # Marked found, and the mark undone: each change is told with the entry and its count.
        listen.step("Ctrl+D on Bleak Flats Cave", ["ctrl+d"], expect=r"Bleak Flats Cave, found\b",
                    what="Ctrl+D tells the entry \", found\"")
        check(listen.heard(r"\b1 of 89 found\b"), "the list's count is told with it")
        listen.step("Ctrl+Z", ["ctrl+z"], expect=r"Bleak Flats Cave, not found\b",
                    what="Ctrl+Z tells the mark undone")

        # A doomstone: the Extras page, the Heavenly kind, the first stone with its effects.
        # A page turned puts the focus on its first control.
        # The focus tells the control it lands on, then the page and group are told.
        listen.step("Ctrl+Tab to the Cities page", ["ctrl+Tab"],
                    expect=r"^Cities, Choose City\b",
                    what="the page turned to is told with the group the focus lands in")
        check(listen.heard(r"Bravil"), "the focus lands on Bravil")
        # The list entry the focus left is gone with the page's reset, so the reader tells no
        # context; entered from the tabs, the group is named.
        listen.step("Shift+Tab to the tabs", ["shift+Tab"], expect=r"Cities")
        listen.step("Tab to the city buttons", ["Tab"], expect=r"Bravil")
        check(listen.count(r"Choose City") == 1, "entering the city group names it once")
        listen.step("Space on Bravil", ["space"], expect=r"^Bravil's map\b",
                    what="Space on Bravil tells Bravil's map")
        listen.step("Ctrl+Tab to the Extras page", ["ctrl+Tab"], expect=r"Doomstones")
        check(listen.heard(r"^empty\b"), "the empty list of doomstones is told as empty")
        found = None
        for _ in range(6):
            # What has the focus next is told in sentences, the key's echo without a stop.
            listen.step("Tab", ["Tab"], expect=r"\.$")
            found = listen.heard(r"Heavenly Doomstones")
            if found:
                break
        check(found, "Tab reaches the Heavenly Doomstones button")
        check(listen.count(r"Choose Type") == 1, "the doomstone kinds' group is named once")
        listen.step("Space on Heavenly Doomstones", ["space"], expect=r"selected|checked")
        for _ in range(4):
            listen.step("Shift+Tab", ["shift+Tab"], expect=r"Doomstones")
            if listen.heard(r"^Doomstones"):
                break
        listen.step("Home, to the first stone", ["Home"], expect=r"Aetherius")
        check(listen.heard(r"Fortify Magicka 50"), "the stone's effects are told")
        flat_review_of_pages(listen)

        # The finder: opened, typed into, a result chosen.
        listen.step("Ctrl+F", ["ctrl+f"], expect=r"Find a place",
                    what="Ctrl+F names the field \"Find a place\"")
        # With the field empty the finder lists the places nearest the middle of the view.
        listen.step("Down, to the nearest place", ["Down"],
                    expect=r"\b(\d+ paces|[\d.]+ leagues?) (north|south|east|west)|, here\b",
                    what="Down in the empty field tells a place near, how far and which way")
        check(any(re.search(r"\d+ places near the middle of the view", l) for l in listen.all_lines),
              "the empty field tells how many places are near")
        listen.step("\"bleak\" typed", typed="bleak", expect=r"places? found",
                    what="the count is told")
        check(not listen.heard(r"Places found.*[Ll]ist"), "typing stays in the field")
        counts = [l for l in listen.step_lines if re.search(r"\bplaces? found\.?$", l)]
        check(all(a != b for a, b in zip(counts, counts[1:])),
              "no count is told twice in a row: %s" % counts)
        # The reader asks the field's text for the word at the caret and tells the word, or its
        # first letter when the key reaches it without its Ctrl; Enter after it shows that the
        # window still answers.
        listen.step("Ctrl+Left, to the start of the word", ["ctrl+Left"],
                    expect=r"^(b|bleak)\.?$", what="Ctrl+Left in the field is answered")
        listen.step("Tab into the places found", ["Tab"], expect=r"^Bleak Flats Cave\b",
                    what="entering the places found tells the current one")
        check(not listen.heard(r"\bplaces? found\.?$"), "entering the list tells no count again")
        listen.step("Enter", ["Return"], expect=r"Cave in the West Weald, 1\.4 leagues north-west of Skingrad",
                    what="the place gone to is told with where it is")
        check(listen.count(r"^Bleak Flats Cave\b") == 1, "the place gone to is named once")
        # Back on the map, the place located is named once, by the map's words.
        listen.step("Shift+Tab to the tabs", ["shift+Tab"], expect=r"Standard")
        listen.step("Shift+Tab to the map", ["shift+Tab"], expect=r"Located: Bleak Flats Cave",
                    what="the map tells the place located")
        check(listen.count(r"Bleak Flats Cave") == 1, "entering the map names the place once")
        noise = [l for l in listen.all_lines if re.match(r"notification\b", l)]
        check(not noise, "no text is told as a notification: %s" % noise)
        noise = [l for l in listen.all_lines if re.search(r"\bpanel panel\b", l)]
        check(not noise, "nothing is told as a panel twice over: %s" % noise)
        check(any(l.startswith("Side panel") for l in listen.all_lines),
              "the side panel is told as one")
        check(not any(l.startswith("Map of Velmora panel") for l in listen.all_lines),
              "the map is not told by the window's name")
    except StepFailed as stop:
        print("stopped after the step: " + str(stop))
    finally:
        for process in (window, orca):
            if process is not None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
        speech.stop()
        if failures:
            print("the screen reader's log and what it said are kept in " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    # Each line as it is printed, so that a run stopped from outside shows how far it came.
    sys.stdout.reconfigure(line_buffering=True)
    arguments = sys.argv[1:]
    if arguments[0] == "--alone":
        if not check(alone_in(arguments[1]) and not others_named_orca(),
                     "Orca would see no process but the check's own"):
            sys.exit(1)
        main(arguments[2], os.environ.get("VELMORA_ORCA_START_ONLY") == "1")
    else:
        command, why = alone(arguments[-1])
        if command is None:
            print("skipped: " + why)
            sys.exit(SKIPPED)
        turn = take_turn()
        if not check(turn is not None, "no other run of this check keeps the screen reader"):
            sys.exit(1)
        if arguments[0] == "--beside-decoy":
            status = beside_a_decoy(command)
            sys.exit(1 if failures else status)
        sys.stdout.flush()
        os.execvp(command[0], command)
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
