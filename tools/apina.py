#!/usr/bin/env python3
"""The monkey player: starts the game (a sanitizer build) under Xvfb and, for a chosen time,
sends random keys (arrows, space, Return, Escape, Ctrl, letters, F1-F12) and clicks, answering
the dialogs it meets the same way. It fails on

  - a crash (the program ends on a signal or with a status other than 0),
  - a sanitizer report (AddressSanitizer, UndefinedBehaviorSanitizer) in the program's output,
  - the game's error report ("Virhe ohjelmassa Tolvakko") on screen,
  - a window that does not repaint for 10 s: every so often a patch of a game window is
    covered for a moment by a window of solid colour; the game must paint the patch again.

A program that ends by itself with status 0 (the player chose to quit) is started again.
Every run saves its seed; the same seed sends the same keys and clicks again.

  tools/apina.py --ohjelma build-asan/tolvakko [--kesto 1800] [--siemen N] [--naytto :74]
                 [--kansio apina-loki] [--ilman-koodeja]

The exit status is 0 when the time ran out without a finding, 1 on a finding, 2 for a set-up
problem. Needs Xvfb, xdotool, xmessage and ImageMagick (import, convert).
"""

import argparse
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

NAPPAIMET = (
    ["Left", "Right", "Up", "Down"] * 6
    + ["space"] * 4
    + ["Return"] * 3
    + ["Escape"] * 2
    + ["ctrl", "Control_L"]
    + [chr(c) for c in range(ord("a"), ord("z") + 1)]
    + ["adiaeresis", "odiaeresis"]
    + ["F%d" % i for i in range(1, 13)]
    + ["shift+F12", "ctrl+s", "ctrl+l", "ctrl+n", "ctrl+p", "Home", "Tab", "BackSpace"]
)
# Keys held down for a while: the player walks.
KAVELY = ["Left", "Right", "Up", "Down"]

RAPORTIT = (
    "ERROR: AddressSanitizer",
    "runtime error:",
    "UndefinedBehaviorSanitizer",
    "ERROR: LeakSanitizer",
    "AddressSanitizer:DEADLYSIGNAL",
)
VIRHERAPORTTI = "Virhe ohjelmassa Tolvakko"
MAALI = "#ff00ff"
PIIRTOAIKA = 10.0


class Loydos(Exception):
    pass


def aja(komento, **kw):
    return subprocess.run(komento, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, **kw)


class Apina:
    def __init__(self, a):
        self.a = a
        self.rnd = random.Random(a.siemen)
        self.env = dict(os.environ)
        self.env["DISPLAY"] = a.naytto
        self.loki = os.path.abspath(a.kansio)
        os.makedirs(self.loki, exist_ok=True)
        self.koti = tempfile.mkdtemp(prefix="apina-koti-")
        self.peli = None
        self.xvfb = None
        self.kaynnistyksia = 0
        self.toimia = 0
        self.piirtotarkistuksia = 0
        self.nimet = set()

    # --- The display and the program

    def nayttoKaynnissa(self):
        return aja(["xdpyinfo"], env=self.env).returncode == 0

    def kaynnistaNaytto(self):
        if self.nayttoKaynnissa():
            return
        # No backing store: a covered window must repaint itself.
        self.xvfb = subprocess.Popen(
            ["Xvfb", self.a.naytto, "-screen", "0", "1280x1024x24", "-bs", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(50):
            if self.nayttoKaynnissa():
                return
            time.sleep(0.1)
        raise SystemExit("Xvfb did not start on " + self.a.naytto)

    def kaynnistaPeli(self):
        self.kaynnistyksia += 1
        env = dict(self.env)
        env["HOME"] = self.koti
        env["XDG_CONFIG_HOME"] = os.path.join(self.koti, "config")
        env["XDG_DATA_HOME"] = os.path.join(self.koti, "data")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0:abort_on_error=0")
        env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
        args = [os.path.abspath(self.a.ohjelma)]
        if not self.a.ilman_koodeja:
            args.append("rovasti")
        self.tuloste = open(os.path.join(self.loki, "tuloste.txt"), "a")
        self.tuloste.write("=== käynnistys %d, siemen %d\n" % (self.kaynnistyksia, self.a.siemen))
        self.tuloste.flush()
        # Its own working folder: saved games typed into a file dialog land there.
        self.peli = subprocess.Popen(args, env=env, cwd=self.koti, stdout=self.tuloste, stderr=subprocess.STDOUT)
        # Until its first window shows.
        for _ in range(300):
            if self.ikkunat():
                return
            self.tarkistaPeli()
            time.sleep(0.1)
        raise Loydos("no window within 30 s of starting")

    def tarkistaPeli(self):
        """Raises on a crash or a sanitizer report; starts the game again after a plain quit."""
        with open(os.path.join(self.loki, "tuloste.txt"), errors="replace") as f:
            teksti = f.read()
        for r in RAPORTIT:
            if r in teksti:
                raise Loydos("sanitizer report: " + r)
        tila = self.peli.poll()
        if tila is None:
            return
        if tila != 0:
            raise Loydos("the program ended with status %d" % tila)
        self.kaynnistaPeli()

    def ikkunat(self):
        r = aja(["xdotool", "search", "--onlyvisible", "--pid", str(self.peli.pid), ""], env=self.env)
        return [w for w in r.stdout.split() if w.strip()]

    def geometria(self, w):
        r = aja(["xdotool", "getwindowgeometry", "--shell", w], env=self.env)
        g = {}
        for rivi in r.stdout.splitlines():
            if "=" in rivi:
                k, v = rivi.split("=", 1)
                g[k] = int(v) if v.lstrip("-").isdigit() else 0
        if not {"X", "Y", "WIDTH", "HEIGHT"} <= g.keys():
            return None
        return g["X"], g["Y"], g["WIDTH"], g["HEIGHT"]

    def nimi(self, w):
        return aja(["xdotool", "getwindowname", w], env=self.env).stdout.strip()

    # --- The player's actions

    def toimi(self):
        ikkunat = self.ikkunat()
        if not ikkunat:
            return
        # The newest window (a dialog, a scene) is usually the one to answer.
        w = ikkunat[-1] if self.rnd.random() < 0.7 else self.rnd.choice(ikkunat)
        for i in ikkunat:
            n = self.nimi(i)
            self.nimet.add(n)
            if VIRHERAPORTTI in n:
                raise Loydos("the error report was shown: " + n)
        valinta = self.rnd.random()
        if len(ikkunat) > 1 and valinta < 0.3:
            # A dialog over the game is answered: Return takes its default, Escape cancels it.
            aja(["xdotool", "windowfocus", "--sync", ikkunat[-1]], env=self.env, timeout=5)
            aja(["xdotool", "key", self.rnd.choice(["Escape", "Escape", "Return"])], env=self.env, timeout=5)
        elif valinta < 0.6:
            aja(["xdotool", "windowfocus", "--sync", w], env=self.env, timeout=5)
            aja(["xdotool", "key", "--delay", "30", self.rnd.choice(NAPPAIMET)], env=self.env, timeout=5)
        elif valinta < 0.75:
            aja(["xdotool", "windowfocus", "--sync", w], env=self.env, timeout=5)
            k = self.rnd.choice(KAVELY)
            aja(["xdotool", "keydown", k], env=self.env, timeout=5)
            time.sleep(self.rnd.uniform(0.1, 1.5))
            aja(["xdotool", "keyup", k], env=self.env, timeout=5)
        else:
            g = self.geometria(w)
            if g:
                x, y, lev, kork = g
                aja(["xdotool", "mousemove", str(x + self.rnd.randrange(max(1, lev))),
                     str(y + self.rnd.randrange(max(1, kork))), "click", self.rnd.choice(["1", "1", "1", "3"])],
                    env=self.env, timeout=5)
        self.toimia += 1

    # --- Repainting

    def kuvaa(self, tiedosto):
        return aja(["import", "-display", self.a.naytto, "-window", "root", tiedosto], timeout=20).returncode == 0

    def maalia(self, tiedosto, alue):
        x, y, lev, kork = alue
        r = aja(["convert", tiedosto, "-crop", "%dx%d+%d+%d" % (lev, kork, x, y), "+repage",
                 "-fill", "black", "+opaque", MAALI, "-fill", "white", "-opaque", MAALI,
                 "-format", "%[fx:mean]", "info:"], timeout=20)
        try:
            return float(r.stdout.strip())
        except ValueError:
            return 0.0

    def tarkistaPiirto(self):
        ikkunat = self.ikkunat()
        alueet = [g for g in (self.geometria(w) for w in ikkunat) if g and g[2] >= 100 and g[3] >= 100]
        if not alueet:
            return
        x, y, lev, kork = max(alueet, key=lambda g: g[2] * g[3])
        alue = (x + lev // 4, y + kork // 4, 80, 60)
        peite = subprocess.Popen(
            ["xmessage", "-geometry", "%dx%d+%d+%d" % (alue[2], alue[3], alue[0], alue[1]),
             "-bg", MAALI, "-fg", MAALI, "-buttons", "", "."],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.7)
        peite.terminate()
        peite.wait()
        self.piirtotarkistuksia += 1
        kuva = os.path.join(self.loki, "piirto.png")
        alku = time.time()
        while time.time() - alku < PIIRTOAIKA:
            time.sleep(0.5)
            if self.kuvaa(kuva) and self.maalia(kuva, alue) < 0.5:
                return
            if self.peli.poll() is not None:
                return  # the program ended: tarkistaPeli tells why
        shutil.copy(kuva, os.path.join(self.loki, "jumissa.png"))
        raise Loydos("a window did not repaint within %d s (jumissa.png)" % PIIRTOAIKA)

    # --- The run

    def ajaKaikki(self):
        with open(os.path.join(self.loki, "siemen"), "w") as f:
            f.write("%d\n" % self.a.siemen)
        print("apina: siemen %d, kesto %d s, ohjelma %s" % (self.a.siemen, self.a.kesto, self.a.ohjelma), flush=True)
        self.kaynnistaNaytto()
        loppu = time.time() + self.a.kesto
        seuraavaPiirto = time.time() + 20
        try:
            self.kaynnistaPeli()
            while time.time() < loppu:
                self.tarkistaPeli()
                try:
                    self.toimi()
                except subprocess.TimeoutExpired:
                    pass
                time.sleep(self.rnd.uniform(0.01, 0.1))
                if time.time() >= seuraavaPiirto:
                    self.tarkistaPeli()
                    self.tarkistaPiirto()
                    seuraavaPiirto = time.time() + self.rnd.uniform(15, 40)
            self.tarkistaPeli()
        except Loydos as e:
            self.kuvaa(os.path.join(self.loki, "loydos.png"))
            print("apina: LÖYDÖS: %s (siemen %d, %d toimea, loki %s)" % (e, self.a.siemen, self.toimia, self.loki),
                  flush=True)
            return 1
        finally:
            self.lopeta()
        print("apina: ei löydöksiä: %d toimea, %d käynnistystä, %d piirtotarkistusta, ikkunat: %s"
              % (self.toimia, self.kaynnistyksia, self.piirtotarkistuksia, "; ".join(sorted(self.nimet))),
              flush=True)
        return 0

    def lopeta(self):
        if self.peli and self.peli.poll() is None:
            self.peli.send_signal(signal.SIGTERM)
            try:
                self.peli.wait(10)
            except subprocess.TimeoutExpired:
                self.peli.kill()
                self.peli.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        shutil.rmtree(self.koti, ignore_errors=True)


def main():
    p = argparse.ArgumentParser(description="The monkey player: random keys and clicks on the game.")
    p.add_argument("--ohjelma", required=True, help="the game's program (a sanitizer build)")
    p.add_argument("--kesto", type=int, default=1800, help="seconds to play (default 1800)")
    p.add_argument("--siemen", type=int, default=None, help="the seed to replay (default: a new one)")
    p.add_argument("--naytto", default=":74", help="the X display for Xvfb (default :74)")
    p.add_argument("--kansio", default="apina-loki", help="folder for the seed, output and screenshots")
    p.add_argument("--ilman-koodeja", action="store_true", help="start without the code console's word")
    a = p.parse_args()
    if a.siemen is None:
        a.siemen = random.SystemRandom().randrange(1, 2**31)
    for ohjelma in ("Xvfb", "xdotool", "xmessage", "import", "convert", "xdpyinfo"):
        if not shutil.which(ohjelma):
            print("apina: %s is missing" % ohjelma, file=sys.stderr)
            return 2
    if not os.access(a.ohjelma, os.X_OK):
        print("apina: no program at %s" % a.ohjelma, file=sys.stderr)
        return 2
    return Apina(a).ajaKaikki()


if __name__ == "__main__":
    sys.exit(main())
