#!/usr/bin/env python3
"""Runs two gaspipe builds on the same generated work and compares, byte for
byte, everything they print and write.

The work, the same for a given --seed: thousands of sections through `calc`
(both pages, readable, --json, --trail, --report, both methods, catalogue
sizes on and off, typical and extreme numbers, decimal commas, zero and
negative inputs, texts that are no numbers, diameters beyond the series),
the same sections as one CSV file through `batch` (JSON Lines, --trail,
--csv, standard input), and generated networks through `network` (--size and
--check, --json and --csv, --trail, --report).

Each run gets a folder of its own; the old program runs in it, the folder is
emptied, then the new program runs in the same folder, so a full path in the
output is the same for both. Compared: standard output, standard error, exit
status, and every file the run leaves in its folder. Reports carry the day
they were written (dd.mm.yyyy); those dates are masked in report files only,
so a run that spans midnight still compares.

With --old-web/--new-web, two builds of gaspipe-cli.js run under node on the
first --web-sections sections, the whole batch and the networks.

Exit status 0 when every output is the same, 1 on any difference, 2 for a
usage error. Standard library only.
"""

import argparse
import concurrent.futures
import csv
import io
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

# ---------------------------------------------------------------------------
# Generated sections

COLUMNS = ["category", "material", "loss", "pressure", "flow", "density", "length", "velocity",
           "diameter", "velocity_pressure", "method", "catalogue_sizes"]

# Texts a user may type that are not an ordinary positive number.
ODD_TEXTS = ["0", "0,0", "-5", "-0,5", "-1e3", "1e9", "1e-9", "1e300", "1e-300", "abc", "12a", " 12",
             "", "0,0001", "99999999999", "1,5e2", "+7", ".5", "5.", "1.2.3", "2,5,1", "1e", "--3",
             "12мм", "NaN", "inf"]


def number_text(rng, low, high):
    """A number between low and high (log-uniform), written as a user might."""
    value = low * (high / low) ** rng.random()
    style = rng.randrange(6)
    if style == 0:
        text = str(round(value))
    elif style == 1:
        text = f"{value:.{rng.randint(1, 6)}f}"
    elif style == 2:
        text = f"{value:.{rng.randint(1, 4)}e}"
    elif style == 3:
        text = repr(value)  # all seventeen digits
    else:
        text = f"{value:.{rng.randint(0, 3)}f}"
    if rng.random() < 0.25:
        text = text.replace(".", ",")  # the decimal comma
    return text


def field_text(rng, low, high, given=0.6, odd=0.06):
    """None (option not given), an odd text, or a number between low and high."""
    if rng.random() > given:
        return None
    if rng.random() < odd:
        return rng.choice(ODD_TEXTS)
    return number_text(rng, low, high)


def choice_text(rng, last, given=0.9):
    if rng.random() > given:
        return None
    if rng.random() < 0.01:
        return rng.choice([str(last + 1), "-1", "x", " 1"])  # out of range or not a number
    return str(rng.randint(0, last))


def generated_section(rng):
    """One section as batch cells (None: empty cell) and the calc switches."""
    cells = dict.fromkeys(COLUMNS)
    cells["category"] = choice_text(rng, 3)
    cells["material"] = choice_text(rng, 1, 0.95)
    medium = cells["category"] == "3"
    if rng.random() < 0.3:
        cells["loss"] = field_text(rng, 0.01, 1.0, 1) if medium else field_text(rng, 50, 5000, 1)
    cells["pressure"] = field_text(rng, 0.005, 1.6, 0.7 if medium else 0.2)
    # Flows from a house to a town; now and then beyond any pipe of the series.
    cells["flow"] = field_text(rng, 1e5, 1e7, 1, 0) if rng.random() < 0.06 else field_text(rng, 0.5, 5e4, 0.85)
    cells["density"] = field_text(rng, 0.5, 1.5, 0.3)
    cells["length"] = field_text(rng, 0.5, 5000, 0.7)
    page = rng.random()
    if page < 0.25:
        cells["velocity"] = "1"
    elif page < 0.5:
        cells["diameter"] = field_text(rng, 5, 2000, 1)
        if rng.random() < 0.3:
            cells["velocity"] = rng.choice(["0", "1"])
    elif page < 0.6:
        cells["velocity"] = "0"
    if cells["velocity"] == "1" or cells["diameter"] is not None:
        cells["velocity_pressure"] = field_text(rng, 0.005, 1.6, 0.4)
    cells["method"] = rng.choice([None, "program", "code", "code"]) if rng.random() > 0.005 else "sp"
    cells["catalogue_sizes"] = rng.choice([None, "0", "1", "1"])
    switches = {"json": rng.random() < 0.5, "trail": rng.random() < 0.35, "report": rng.random() < 0.12}
    return cells, switches


def calc_arguments(rng, cells, switches):
    """The calc command line of a section, its options in a shuffled order."""
    options = []
    for column, option in [("category", "--category"), ("material", "--material"), ("loss", "--loss"),
                           ("pressure", "--pressure"), ("flow", "--flow"), ("density", "--density"),
                           ("length", "--length"), ("diameter", "--diameter"),
                           ("velocity_pressure", "--velocity-pressure"), ("method", "--method")]:
        if cells[column] is not None:
            options.append([option, cells[column]])
    if cells["velocity"] == "1":
        options.append(["--velocity"])
    if cells["catalogue_sizes"] == "1":
        options.append(["--catalogue-sizes"])
    for switch in ("json", "trail", "report"):
        if switches[switch]:
            options.append(["--" + switch])
    rng.shuffle(options)
    return ["calc"] + [word for option in options for word in option]


def csv_cell(rng, text):
    if text is None:
        return ""
    if any(c in text for c in ',"\r\n') or rng.random() < 0.05:
        return '"' + text.replace('"', '""') + '"'
    return text


def batch_file(rng, sections):
    lines = [",".join(COLUMNS)]
    for cells, _ in sections:
        lines.append(",".join(csv_cell(rng, cells[column]) for column in COLUMNS))
    return ("\r\n".join(lines) + "\r\n").encode()


# ---------------------------------------------------------------------------
# Generated networks

def tree_network(rng, count, category, method, laid=0.0):
    """A tree from "ГРП": a main street with side streets, random lengths and flows."""
    medium = category == 3
    nodes = [{"id": "ГРП", "demand": 0, "x": 0, "y": 0}]
    sections = []
    ends = ["ГРП"]
    for k in range(count):
        start = rng.choice(ends[-6:]) if rng.random() < 0.8 else rng.choice(ends)
        node = f"У{k + 1}"
        nodes.append({"id": node, "demand": round(rng.uniform(0, 60), rng.randint(0, 3))})
        section = {"id": str(k + 1), "from": start, "to": node, "length": round(rng.uniform(5, 600), 1),
                   "path_flow": round(rng.uniform(0, 50), 2),
                   "material": rng.choice(["steel", "polyethylene"])}
        if rng.random() < laid:
            section["diameter"] = rng.choice([50, 80, 100, 125, 150, 200])
        sections.append(section)
        ends.append(node)
    network = {"format": "gaspipe-network", "version": 1, "category": category, "method": method,
               "density": round(rng.uniform(0.68, 0.8), 3), "alpha": 0.55, "local_losses": 10,
               "source": {"node": "ГРП", "pressure": 0.6 if medium else 3000},
               "nodes": nodes, "sections": sections}
    if rng.random() < 0.5:
        network["permissible_loss"] = 0.3 if medium else rng.choice([600, 1200, 1800])
    return network


def grid_network(side, category, method, diameter):
    """A side × side grid of laid steel pipes fed at a corner: loops to check."""
    medium = category == 3
    nodes, sections = [], []
    name = lambda row, column: f"{row}.{column}"
    for row in range(side):
        for column in range(side):
            nodes.append({"id": name(row, column), "demand": 0 if row + column == 0 else 2 + (row * 7 + column * 3) % 5,
                          "x": column * 100, "y": -row * 100})
            if column + 1 < side:
                sections.append({"id": f"{name(row, column)}-{name(row, column + 1)}", "from": name(row, column),
                                 "to": name(row, column + 1), "length": 100 + (row % 3) * 10, "path_flow": 1,
                                 "diameter": diameter})
            if row + 1 < side:
                sections.append({"id": f"{name(row, column)}|{name(row + 1, column)}", "from": name(row, column),
                                 "to": name(row + 1, column), "length": 120, "path_flow": 0.5, "diameter": diameter})
    return {"format": "gaspipe-network", "version": 1, "category": category, "method": method,
            "source": {"node": name(0, 0), "pressure": 0.6 if medium else 3000}, "nodes": nodes, "sections": sections}


def laid(rng, network):
    """The network with a pipe on every section, ready to be checked."""
    sections = [dict(section, diameter=section.get("diameter", rng.choice([50, 80, 100, 125, 150, 200])))
                for section in network["sections"]]
    return dict(network, sections=sections)


def generated_networks(rng):
    """(name, network, how it runs) for trees to size, the same trees laid, grids and a refused loop."""
    networks = []
    for index, (count, category, method, given) in enumerate(
            [(5, 0, "program", 0), (40, 1, "code", 0.2), (120, 3, "program", 0), (300, 2, "code", 0.1),
             (60, 3, "code", 0.3)]):
        tree = tree_network(rng, count, category, method, given)
        networks.append((f"tree-{index}", tree, "--size"))
        networks.append((f"tree-{index}-laid", laid(rng, tree), "--check"))
    networks.append(("grid-low", grid_network(6, 0, "program", 150), "--check"))
    networks.append(("grid-medium", grid_network(5, 3, "code", 100), "--check"))
    looped = tree_network(rng, 12, 0, "program")
    looped["sections"].append({"id": "loop", "from": "У3", "to": "У9", "length": 100})
    networks.append(("tree-with-loop", looped, "--size"))
    return networks


# ---------------------------------------------------------------------------
# Runs and their comparison

@dataclass
class Run:
    name: str
    args: list
    stdin: bytes = b""
    files: dict = field(default_factory=dict)  # written into the folder before the run


@dataclass
class Outcome:
    stdout: bytes
    stderr: bytes
    status: int
    files: dict


DATE = re.compile(rb"\b\d\d\.\d\d\.\d{4}")


# The network's messages follow LANG; the comparison is of the English ones.
ENGLISH = {**os.environ, "LANG": "C.UTF-8"}


def execute(command, run, folder, timeout):
    for name, content in run.files.items():
        with open(os.path.join(folder, name), "wb") as file:
            file.write(content)
    try:
        result = subprocess.run(command + run.args, cwd=folder, input=run.stdin, capture_output=True,
                                timeout=timeout, env=ENGLISH)
        stdout, stderr, status = result.stdout, result.stderr, result.returncode
    except subprocess.TimeoutExpired as expired:
        stdout, stderr, status = expired.stdout or b"", expired.stderr or b"", "timed out"
    written = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name not in run.files and os.path.isfile(path):
            with open(path, "rb") as file:
                content = file.read()
            written[name] = DATE.sub(b"DD.MM.YYYY", content) if name.endswith(".doc") else content
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
    return Outcome(stdout, stderr, status, written)


def first_difference(old, new):
    length = min(len(old), len(new))
    for at in range(length):
        if old[at] != new[at]:
            return at
    return length


def describe(label, old, new):
    at = first_difference(old, new)
    around = lambda data: data[max(0, at - 40):at + 40].decode("utf-8", "backslashreplace")
    return (f"  {label} differs at byte {at} (old {len(old)} bytes, new {len(new)}):\n"
            f"    old: {around(old)!r}\n    new: {around(new)!r}")


def differences(old, new):
    problems = []
    if old.status != new.status:
        problems.append(f"  exit status: old {old.status}, new {new.status}")
    if old.stdout != new.stdout:
        problems.append(describe("standard output", old.stdout, new.stdout))
    if old.stderr != new.stderr:
        problems.append(describe("standard error", old.stderr, new.stderr))
    for name in sorted(set(old.files) | set(new.files)):
        if name not in old.files or name not in new.files:
            problems.append(f"  {name}: written by old {name in old.files}, by new {name in new.files}")
        elif old.files[name] != new.files[name]:
            problems.append(describe(name, old.files[name], new.files[name]))
    return problems


def compare(kind, old_command, new_command, run, root, index, timeout):
    folder = os.path.join(root, f"{kind}-{index}")
    os.makedirs(folder)
    old = execute(old_command, run, folder, timeout)
    new = execute(new_command, run, folder, timeout)
    os.rmdir(folder)
    size = len(old.stdout) + len(old.stderr) + sum(len(content) for content in old.files.values())
    return kind, run, differences(old, new), size, len(old.files)


def build_runs(seed, count):
    rng = random.Random(seed)
    sections = [generated_section(rng) for _ in range(count)]
    calc_runs = [Run(f"section {n + 1}", calc_arguments(rng, cells, switches))
                 for n, (cells, switches) in enumerate(sections)]
    table = batch_file(rng, sections)
    batch_runs = [Run("batch", ["batch", "sections.csv"], files={"sections.csv": table}),
                  Run("batch --trail", ["batch", "--trail", "sections.csv"], files={"sections.csv": table}),
                  Run("batch --csv", ["batch", "--csv", "sections.csv"], files={"sections.csv": table}),
                  Run("batch from standard input", ["batch", "-"], stdin=table)]
    network_runs = []
    # The networks do not depend on how many sections there are.
    for name, network, mode in generated_networks(random.Random(seed + 1)):
        files = {"net.json": json.dumps(network, ensure_ascii=False).encode()}
        for options in (["--json"], ["--csv"], ["--json", "--method", "code"], ["--json", "--trail", "--report"]):
            args = ["network", "net.json", mode] + options
            network_runs.append(Run(f"network {name}", args, files=files))
    return calc_runs, batch_runs, network_runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     epilog="Example: scripts/compare-outputs.py /work/baseline/gaspipe build/gaspipe")
    parser.add_argument("old", help="the old native gaspipe")
    parser.add_argument("new", help="the new native gaspipe")
    parser.add_argument("--old-web", help="the old gaspipe-cli.js (run with node)")
    parser.add_argument("--new-web", help="the new gaspipe-cli.js (run with node)")
    parser.add_argument("--sections", type=int, default=3000, help="generated sections (3000)")
    parser.add_argument("--web-sections", type=int, default=300,
                        help="how many of them go through the node builds one by one (300)")
    parser.add_argument("--seed", type=int, default=19, help="seed of the generated work (19)")
    parser.add_argument("--jobs", type=int, default=2, help="runs at a time (2)")
    parser.add_argument("--timeout", type=float, default=300, help="seconds a run may take (300)")
    arguments = parser.parse_args()
    if bool(arguments.old_web) != bool(arguments.new_web):
        parser.error("--old-web and --new-web go together")
    for program in filter(None, [arguments.old, arguments.new, arguments.old_web, arguments.new_web]):
        if not os.path.isfile(program):
            parser.error(f"{program}: no such file")

    calc_runs, batch_runs, network_runs = build_runs(arguments.seed, arguments.sections)
    native = ([os.path.abspath(arguments.old)], [os.path.abspath(arguments.new)])
    pairs = [("native", native, calc_runs + batch_runs + network_runs)]
    if arguments.old_web:
        node = shutil.which("node") or sys.exit("node is needed for --old-web/--new-web")
        web = ([node, os.path.abspath(arguments.old_web)], [node, os.path.abspath(arguments.new_web)])
        pairs.append(("web", web, calc_runs[:arguments.web_sections] + batch_runs + network_runs))

    root = tempfile.mkdtemp(prefix="gaspipe-compare-")
    counts = {}
    different = 0
    try:
        with concurrent.futures.ThreadPoolExecutor(max(1, arguments.jobs)) as pool:
            futures = [pool.submit(compare, kind, old, new, run, root, index, arguments.timeout)
                       for kind, (old, new), runs in pairs for index, run in enumerate(runs)]
            for future in futures:
                kind, run, problems, size, files = future.result()
                group = f"{kind} {run.args[0]}"
                runs, outputs, written, total, bad = counts.get(group, (0, 0, 0, 0, 0))
                counts[group] = (runs + 1, outputs + 3 + files, written + files, total + size, bad + bool(problems))
                if problems:
                    different += 1
                    print(f"DIFFERENT  {kind} {run.name}: gaspipe {' '.join(run.args)}\n" + "\n".join(problems))
    finally:
        shutil.rmtree(root, ignore_errors=True)

    print(f"seed {arguments.seed}, {arguments.sections} sections")
    # Outputs of a run: standard output, standard error, exit status and each file written.
    for group, (runs, outputs, written, total, bad) in counts.items():
        print(f"{group:14} {runs:6} runs, {outputs:6} outputs compared ({written} files written, {total} bytes), "
              f"{bad} different")
    print("outputs: the same byte for byte" if different == 0 else f"outputs: {different} runs DIFFERENT")
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
