#!/usr/bin/env python3
"""Checks the layer check on a small tree with one planted fault per rule.

    layer_check_test.py CHECK_LAYERS_PY FIXTURE_DIR

The check must fail and print exactly the planted faults: a missing line is a
rule that no longer catches its fault, an extra one a rule that blames
something allowed (the fixture's files named "fine", a feature's protocol, a
singleton's or an accessor's own definition, a constant or a member that looks
like an accessor, core's clock, a one-way reach between folders, the shell's
own wiring).
"""

import subprocess
import sys

PLANTED = {
    "an include that points up":
        "core/reaches_up.h (core) includes shell/shell_thing.h (shell)",
    "a QML use of a C++ type registered under another name, a layer up":
        "ui/KitButton.qml (UI kit) uses ShellTheme of shell/frame/theme_holder.h (shell)",
    "a QML property typed with a value type of a layer up":
        "platform/PermissionDialog.qml (platform) uses fineBadge of ui/fine_badge.h (UI kit)",
    "a QML file loaded by its URL from a layer below":
        "platform/dialog_host.cpp (platform) loads shell/ShellDialog.qml (shell)",
    "a QML type name taken twice in the one module":
        "QML type KitBadge is defined twice: in ui/KitBadge.qml and in "
        "ui/kit_badge.h",
    "the UI kit including a feature":
        "ui/kit_list.cpp (UI kit) includes features/notes/cubit/notes_cubit.h (feature notes)",
    "the AI text box reaching a feature, even through its protocol":
        "ui/ai_text_box/box_cubit.cpp (UI kit) includes features/notes/cubit/notes_reader_protocol.h "
        "(feature notes)",
    "a feature including another feature's holder":
        "features/plans/cubit/plan_cubit.cpp (feature plans) includes features/notes/cubit/notes_cubit.h "
        "(feature notes), which is not a protocol",
    "a feature's view using another feature's view":
        "features/plans/view/PlanPage.qml (feature plans) uses NotesCard of features/notes/view/NotesCard.qml "
        "(feature notes), which is not a protocol",
    "a service calling a singleton":
        "services/sync/sync_service.cpp (services) reaches the singleton Clipboard::instance()",
    "the kit calling a singleton that a macro declares":
        "ui/kit_paste.cpp (UI kit) reaches the singleton Pasteboard::instance()",
    "a service looking up the registry":
        "services/sync/sync_service.cpp (services) looks a service up in the registry",
    "two shell folders including each other":
        "shell folders in a cycle (shell/chrome, shell/router): shell/chrome -> shell/router: "
        "shell/chrome/fixture_navigation.cpp includes shell/router/fixture_router.h; shell/router -> shell/chrome: "
        "shell/router/fixture_router.h includes shell/chrome/fixture_navigation.h",
    "a feature calling a free accessor of the platform":
        "features/plans/cubit/plan_haptics.cpp (feature plans) calls the platform accessor appHaptics() of "
        "platform/haptics.h",
    "the kit calling a platform accessor that hands out a pointer, first in its namespace":
        "ui/kit_camera.cpp (UI kit) calls the platform accessor frontCamera() of platform/camera.h",
    "the kit calling a platform accessor declared right after an include":
        "ui/kit_camera.cpp (UI kit) calls the platform accessor rearCamera() of platform/camera.h",
    "two service folders including each other, one through a protocol":
        "service folders in a cycle (services/backup, services/sync): services/backup -> services/sync: "
        "services/backup/backup_service.h includes services/sync/sync_queue_protocol.h; services/sync -> "
        "services/backup: services/sync/sync_queue.cpp includes services/backup/backup_service.h",
    "two features reaching each other only through protocols":
        "features in a cycle (features/meals, features/pantry): features/meals -> features/pantry: "
        "features/meals/cubit/meal_cubit.cpp includes features/pantry/cubit/pantry_stock_protocol.h; "
        "features/pantry -> features/meals: features/pantry/cubit/pantry_cubit.cpp includes "
        "features/meals/cubit/meal_plan_protocol.h",
}


def main(check, fixture):
    run = subprocess.run([sys.executable, check, fixture], capture_output=True, text=True)
    printed = {line.strip() for line in run.stderr.splitlines() if line.startswith("  ")}
    failures = []
    if run.returncode != 1:
        failures.append(f"the check exited with {run.returncode}, not 1")
    for rule, line in PLANTED.items():
        if line not in printed:
            failures.append(f"missed {rule}: {line}")
    for line in sorted(printed - set(PLANTED.values())):
        failures.append(f"blamed what is allowed: {line}")
    if failures:
        print("\n".join(failures))
        print("--- the check printed:\n" + run.stdout + run.stderr)
        return 1
    print(f"the layer check finds the {len(PLANTED)} planted faults and nothing else")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
