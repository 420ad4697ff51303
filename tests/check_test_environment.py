#!/usr/bin/env python3
"""Checks that every test runs in the environment its run's name says, and that every run is there.

ctest's own listing (every test with its properties) is read and each test's environment compared with the run named
by its prefix: "<program>." in the C locale, "<program>.comma_locale." in the locale with a decimal comma,
"app_windows.pixel_ratio_2." at twice the pixel density; the window tests on the offscreen platform. A test that lost
a variable would otherwise run quietly in the C locale or at a pixel ratio of 1 and pass for the wrong reason.

Every run must hold its tests, too: each test program named has its run in the C locale and its comma-locale run, with
the same tests; the run at twice the pixel density holds exactly the window tests its filter names, and each name or
pattern of the filter names a window test (one renamed since would otherwise drop out of that run unseen).

    check_test_environment.py <ctest> <build folder> <comma locale> <test programs, comma-separated> [<filter>]
    check_test_environment.py --listing <ctest's JSON listing> <comma locale> <test programs> [<filter>]

<filter> is the GoogleTest filter of the run at twice the pixel density (none: the window tests are not built).
"""
import fnmatch
import json
import re
import subprocess
import sys

RUN = re.compile(r"^(?P<program>[a-z_]+)\.(?P<kind>comma_locale\.|pixel_ratio_2\.)?(?P<test>.*)$")
CHECKED = ("DORVANT_TEST_LOCALE", "LC_ALL", "QT_SCALE_FACTOR", "QT_QPA_PLATFORM")


def expected_environment(program, kind, comma_locale):
    """The checked variables a test of this run must have, and no others of them."""
    wanted = {}
    if program == "app_windows":
        wanted["QT_QPA_PLATFORM"] = "offscreen"
    if kind == "comma_locale.":
        wanted["DORVANT_TEST_LOCALE"] = comma_locale
        if program == "app_windows":
            wanted["LC_ALL"] = comma_locale
    if kind == "pixel_ratio_2.":
        wanted["QT_SCALE_FACTOR"] = "2"
    return wanted


def faults_of(listing, comma_locale, own_name):
    """The tests whose environment is not their run's, and the tests of each run: {(program, kind): {test names}}."""
    faults = []
    runs = {}
    for test in listing["tests"]:
        name = test["name"]
        if name == own_name:
            continue
        environment = {}
        for prop in test.get("properties", []):
            if prop["name"] == "ENVIRONMENT":
                for variable in prop["value"]:
                    key, _, value = variable.partition("=")
                    environment[key] = value
        match = RUN.match(name)
        if not match:
            faults.append(f"{name}: no run named by its prefix")
            continue
        runs.setdefault((match["program"], match["kind"] or ""), set()).add(match["test"])
        wanted = expected_environment(match["program"], match["kind"], comma_locale)
        for key in CHECKED:
            if environment.get(key) != wanted.get(key):
                faults.append(f"{name}: {key} is {environment.get(key)!r}, its run wants {wanted.get(key)!r}")
    return faults, runs


def faults_of_runs(runs, programs, pixel_ratio_2_filter):
    """The runs missing, or holding other tests than they should."""
    faults = []
    for program in programs:
        plain = runs.get((program, ""), set())
        comma = runs.get((program, "comma_locale."), set())
        for kind, tests in (("", plain), ("comma_locale.", comma)):
            if not tests:
                faults.append(f"{program}.{kind} runs no test")
        if plain and comma:
            faults += [f"{program}.{test} has no run {program}.comma_locale." for test in sorted(plain - comma)]
            faults += [f"{program}.comma_locale.{test} has no run {program}." for test in sorted(comma - plain)]
    if pixel_ratio_2_filter:
        positive, _, negative = pixel_ratio_2_filter.partition("-")
        excluded = [pattern for pattern in negative.split(":") if pattern]
        windows = runs.get(("app_windows", ""), set())
        named = set()
        for pattern in (pattern for pattern in positive.split(":") if pattern):
            matched = {test for test in windows if fnmatch.fnmatchcase(test, pattern)}
            if not matched:
                faults.append(f"the filter of app_windows.pixel_ratio_2. names {pattern}, no window test")
            named |= matched
        named = {test for test in named if not any(fnmatch.fnmatchcase(test, pattern) for pattern in excluded)}
        ratio_2 = runs.get(("app_windows", "pixel_ratio_2."), set())
        if not ratio_2:
            faults.append("app_windows.pixel_ratio_2. runs no test")
        faults += [f"app_windows.{test} is named by the filter but has no run app_windows.pixel_ratio_2."
                   for test in sorted(named - ratio_2)]
        faults += [f"app_windows.pixel_ratio_2.{test} runs, but the filter does not name it"
                   for test in sorted(ratio_2 - named)]
    return faults


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--listing":
        with open(sys.argv[2], encoding="utf-8") as file:
            listing = json.load(file)
    else:
        listing = json.loads(subprocess.run([sys.argv[1], "--test-dir", sys.argv[2], "--show-only=json-v1"],
                                            check=True, capture_output=True, text=True).stdout)
    comma_locale = sys.argv[3]
    programs = [program for program in sys.argv[4].split(",") if program] if len(sys.argv) > 4 else []
    pixel_ratio_2_filter = sys.argv[5] if len(sys.argv) > 5 else ""
    faults, runs = faults_of(listing, comma_locale, "test_environments")
    count = sum(len(tests) for tests in runs.values())
    if count == 0:
        faults.append("ctest lists no tests")
    missing = faults_of_runs(runs, programs, pixel_ratio_2_filter)
    if faults:
        print(f"{len(faults)} tests run in another environment than their name says:", file=sys.stderr)
        print("\n".join(faults[:20]), file=sys.stderr)
    if missing:
        print(f"{len(missing)} runs or tests of a run are missing:", file=sys.stderr)
        print("\n".join(missing[:20]), file=sys.stderr)
    if faults or missing:
        return 1
    print(f"{count} tests, each in the environment its run's name says; every run of {len(programs)} test programs "
          "holds its tests")
    return 0


if __name__ == "__main__":
    sys.exit(main())
