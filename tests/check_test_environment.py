#!/usr/bin/env python3
"""Checks that every test runs in the environment its run's name says.

ctest's own listing (every test with its properties) is read and each test's environment compared with the run named
by its prefix: "<program>." in the C locale, "<program>.comma_locale." in the locale with a decimal comma,
"app_windows.pixel_ratio_2." at twice the pixel density; the window tests on the offscreen platform. A test that lost
a variable would otherwise run quietly in the C locale or at a pixel ratio of 1 and pass for the wrong reason. Each
program's comma-locale run must also hold as many tests as its run in the C locale.

    check_test_environment.py <ctest> <build folder> <comma locale>
"""
import collections
import json
import re
import subprocess
import sys

RUN = re.compile(r"^(?P<program>[a-z_]+)\.(?P<kind>comma_locale\.|pixel_ratio_2\.)?")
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
    faults = []
    counts = collections.Counter()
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
        counts[(match["program"], match["kind"] or "")] += 1
        wanted = expected_environment(match["program"], match["kind"], comma_locale)
        for key in CHECKED:
            if environment.get(key) != wanted.get(key):
                faults.append(f"{name}: {key} is {environment.get(key)!r}, its run wants {wanted.get(key)!r}")
    for (program, kind), count in counts.items():
        if kind == "comma_locale." and count != counts[(program, "")]:
            faults.append(f"{program}.comma_locale. runs {count} tests, {program}. runs {counts[(program, '')]}")
    return faults, sum(counts.values())


def main():
    ctest, build_dir, comma_locale = sys.argv[1:4]
    listing = subprocess.run([ctest, "--test-dir", build_dir, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    faults, count = faults_of(json.loads(listing), comma_locale, "test_environments")
    if count == 0:
        faults.append("ctest lists no tests")
    if faults:
        print(f"{len(faults)} tests run in another environment than their name says:", file=sys.stderr)
        print("\n".join(faults[:20]), file=sys.stderr)
        return 1
    print(f"{count} tests, each in the environment its run's name says")
    return 0


if __name__ == "__main__":
    sys.exit(main())
