#!/usr/bin/env python3
"""test_summary.py TITLE TESTS_JSON JUNIT_XML: after a ctest run, prints each failed test's
output whole, then one line per suite (a test program, or the family a script test's name
starts with) with its passed, skipped and failed tests and their time. Exits 1 when a test
failed or did not run; a test that skipped itself (a case this machine cannot show, such as a
read-only folder for root) is counted apart and fails nothing."""
import json
import os
import sys
import xml.etree.ElementTree as ElementTree


def suite_of(test):
    command = test.get("command") or [""]
    if any(arg.startswith("--gtest_filter=") for arg in command):
        return os.path.basename(command[0])
    return test["name"].split(".")[0]


def main(title, tests_json, junit_xml):
    with open(tests_json, encoding="utf-8") as listing:
        suites = {t["name"]: suite_of(t) for t in json.load(listing)["tests"]}
    results = ElementTree.parse(junit_xml).getroot().iter("testcase")
    rows = {}
    failed = []
    ran = set()
    for case in results:
        name = case.get("name")
        ran.add(name)
        skipped = case.find("skipped") is not None or case.get("status") in ("skipped", "disabled")
        passed = case.get("status") == "run" and case.find("failure") is None
        row = rows.setdefault(suites.get(name, name.split(".")[0]), [0, 0, 0, 0.0])
        row[0 if passed else 1 if skipped else 2] += 1
        row[3] += float(case.get("time") or 0)
        if skipped:
            continue
        if not passed:
            failed.append((name, case.findtext("system-out") or ""))
    for name in sorted(set(suites) - ran):
        failed.append((name, "(did not run)\n"))
        rows.setdefault(suites[name], [0, 0, 0, 0.0])[2] += 1
    for name, output in failed:
        print(f"\n=== FAILED: {name}\n{output.rstrip()}\n=== end of {name}")
    width = max([len(s) for s in rows] + [5])
    print(f"\n{title}")
    print(f"  {'suite':<{width}}  passed  skipped  failed    time")
    for suite in sorted(rows):
        passed, skips, failures, seconds = rows[suite]
        mark = "  <-- FAILED" if failures else ""
        print(f"  {suite:<{width}}  {passed:6}  {skips:7}  {failures:6}  {seconds:5.1f}s{mark}")
    total = [sum(r[i] for r in rows.values()) for i in range(4)]
    print(f"  {'total':<{width}}  {total[0]:6}  {total[1]:7}  {total[2]:6}  {total[3]:5.1f}s")
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
