#!/usr/bin/env python3
"""Checks that the library's layers point one way, in C++ and in QML.

    check_layers.py SRC_DIR

SRC_DIR holds core/, l10n/, platform/, domain/, services/, ui/, navigation/,
features/ and shell/. Exit status 1 with one line per problem; 0 with a
one-line summary when the tree keeps every rule:

  layers     A file reaches files of its own layer and of the layers below,
             never of a layer above. It reaches a file by a quoted include, by
             using a QML type (all QML is the one module Korvella, so any QML
             file can name any type: a type belongs to the layer of the QML
             file named after it, or of the header of the C++ class that
             registers it), or by loading a QML file through its URL.
  features   A feature reaches another feature only through a protocol (a
             header named *_protocol.h).
  singletons Below the shell, nothing calls one of the library's own
             singletons (a class whose static instance() hands out a
             non-const object) nor looks a service up in the registry
             (getIt, ServiceLocator). Constants with an instance() of their
             own (the measurement units) are values, not singletons.
  accessors  Below the shell, nothing calls a free accessor of the platform: a
             function declared at namespace scope in a platform/ header that
             takes no arguments and hands out a non-const object by reference
             or pointer (appHaptics()). The shell hands such objects in.
             core/'s own (appClock(), appScheduler()) are not the platform's.
  cycles     The shell's folders (shell/<folder>, shell/ itself), the service
             folders (services/<folder>, services/ itself) and the features
             (features/<feature>) each depend on one another without a
             cycle. Every way of reaching a file counts, so two features
             that reach each other only through protocols are a cycle too.

A folder that matches no layer fails the check, so a new top-level folder
gets a place here before it can be built on. Known violations that are not
fixed yet are listed in ALLOWED (and ACCESSOR_CALLS_ALLOWED) and in
CYCLES_ALLOWED below, each with its reason.
"""

import os
import re
import sys

# Layers, lowest first; a path belongs to the first prefix that matches.
LAYERS = [
    ("core/", 0),
    ("l10n/", 0),
    ("platform/", 1),
    ("domain/", 2),
    ("services/", 3),
    ("ui/", 4),
    ("navigation/", 4),
    ("features/", 5),
    ("shell/", 6),
]
# What a problem line calls a file's top folder, where not the folder's own
# name (a feature is named by its own).
FOLDER_NAMES = {"ui": "UI kit"}
SHELL = 6
PLATFORM = 1

# Known violations, each with the reason it stays for now: (file, what it
# reaches), as the problem line names them after its verb ("includes",
# "uses", "loads", "reaches the singleton"). An entry whose file no longer
# does it fails the check, so the list only shrinks.
ALLOWED = {
    # The keyboard's inset wraps the process's one input method (Qt's
    # QGuiApplication::inputMethod()), and the host and the tests simulate a
    # keyboard through it before any engine exists. The kit's QML-created
    # KeyboardAvoidance objects have no constructor to receive it through; a
    # per-engine singleton handed to them as a property is the way out.
    ("ui/keyboard_avoidance.cpp", "KeyboardInset::instance()"),
    # The workout feature still registers the set entry pages (the set entry
    # page and its content, the item options, the set option sheets, the
    # exercise notes) and draws the workout list's set tables: their holders
    # are made over the workout's own (the Workout tab's holder, the running
    # session, the list), so they move to features/set_entry/pages/ once those
    # reach set entry through protocols.
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/exercise_history_card_cubit.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/notes_editor.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/set_card_stack_cubit.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/set_entry_page_cubit.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/set_summary_tables.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/set_options_sheet.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/workout_item_options_cubit.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/workout_keyboard_cubit.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/notes_display_content.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/cubit/set_summary_table_model.h"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/SetSummaryTable.qml"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/NotesDisplay.qml"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/SetEntryPage.qml"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/SetEntryContentPage.qml"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/WorkoutItemOptionsPage.qml"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/AddSetOptionsPage.qml"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/EditSetOptionsPage.qml"),
    ("features/workout/pages/workout_pages.cpp", "features/set_entry/view/ExerciseNotesPage.qml"),
    ("features/workout/pages/workout_pages.h", "features/set_entry/cubit/exercise_video_player_cubit.h"),
    # The workout content page inside the history's summary reads the
    # summary's holder, which it follows.
    ("features/workout/pages/workout_pages.cpp", "features/workout_history/cubit/workout_summary_cubit.h"),
    ("features/workout/pages/workout_pages.cpp", "features/workout_history/pages/workout_history_pages.h"),
    # The exercise picker's and the hub's tab records: ExercisePageParams is a
    # record of the exercises feature that the route records carry; it moves
    # to src/domain/ with the exercise screens' other records.
    ("features/train/pages/train_pages.cpp", "features/exercises/domain/exercise_page_params.h"),
    ("features/workout/pages/workout_pages.cpp", "features/exercises/domain/exercise_page_params.h"),
    ("features/workout/pages/workout_pages.cpp", "features/exercises/domain/format_step_strings.h"),
    # The exercise table's filter shows the equipment list of the equipment
    # profiles feature.
    ("features/exercises/pages/exercises_pages.cpp", "features/equipment_profiles/cubit/equipment_list_model.h"),
    ("features/exercises/pages/exercises_pages.cpp", "features/equipment_profiles/view/EquipmentListView.qml"),
}

# Calls of the platform's free accessors below the shell, allowed for now in
# the same way: an entry whose file no longer calls it fails the check, so the
# lists only shrink. Each caller falls back on the accessor when its services
# struct or constructor was handed no object ("nullptr means the global");
# handing the object in from the shell empties the list.
ACCESSOR_CALLS_ALLOWED = {
    "sharedPrefs()": """
        features/set_entry/cubit/set_entry_page_cubit.cpp
    """.split(),
}
ALLOWED |= {(path, call) for call, paths in ACCESSOR_CALLS_ALLOWED.items() for path in paths}

# Folder cycles not broken yet, each with its reason: (group, the folders in
# the cycle). A cycle that is gone, or that takes in a further folder, fails
# the check.
CYCLES_ALLOWED = {
    # The set entry page and the workout list's set tables are still
    # registered by the workout feature's pages (their holders are made over
    # the workout tab's own holders), while the set entry holder logs through
    # the workout tab's protocol. Moving those registrations to
    # features/set_entry/pages/ behind protocols breaks the cycle.
    ("features", ("features/set_entry", "features/workout")),
}

SOURCE_SUFFIXES = (".h", ".cpp", ".qml")


def layer_of(path):
    for prefix, layer in LAYERS:
        if path.startswith(prefix):
            return layer
    return -1


def feature_of(path):
    """The feature's folder name of a path under features/, else None."""
    parts = path.split("/")
    return parts[1] if parts[0] == "features" and len(parts) > 2 else None


def folder_in(path, top):
    """The folder of top/ a path belongs to (top/<folder>, or top itself), else None."""
    parts = path.split("/")
    if parts[0] != top:
        return None
    return "/".join(parts[:2]) if len(parts) > 2 else parts[0]


# The groups of folders that must not depend on each other in a cycle: the
# name a problem line gives them, and a path's folder in the group.
CYCLE_GROUPS = [
    ("shell folders", lambda path: folder_in(path, "shell")),
    ("service folders", lambda path: folder_in(path, "services")),
    ("features", lambda path: feature_of(path) and folder_in(path, "features")),
]


def describe(path):
    feature = feature_of(path)
    if feature:
        return f"feature {feature}"
    top = path.split("/")[0]
    return FOLDER_NAMES.get(top, top)


CPP_COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
STRING = re.compile(r'"(?:\\.|[^"\\\n])*"' + r"|'(?:\\.|[^'\\\n])*'")


def without_comments(text):
    return CPP_COMMENT.sub(" ", text)


def code_only(text):
    """The text without comments and with every string literal emptied."""
    out = []
    pos = 0
    # One pass, so that a // inside a string is not taken for a comment.
    for m in re.finditer(r"//[^\n]*|/\*.*?\*/|" + STRING.pattern, text, re.S):
        out.append(text[pos:m.start()])
        out.append('""' if m.group(0)[0] in "\"'" else " ")
        pos = m.end()
    out.append(text[pos:])
    return "".join(out)


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
QML_URL = re.compile(r'[/"]([A-Z]\w*)\.qml"')
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)\s*(?:final\s*)?[:{]")
QML_MACRO = re.compile(r"\b(QML_ELEMENT|QML_NAMED_ELEMENT\s*\(\s*(\w+)\s*\)|QML_VALUE_TYPE\s*\(\s*(\w+)\s*\))")
IDENTIFIER = re.compile(r"(?<![\w.])([A-Za-z_]\w*)")
QML_PROPERTY_TYPE = re.compile(r"\bproperty\s+(?:list\s*<\s*)?([a-z]\w*)")
INSTANCE_DECLARATION = re.compile(r"\bstatic\s+(const\s+)?(\w+)\s*[&*]\s*instance\s*\(\s*\)")
MACRO_DEFINITION = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)\(\s*(\w+)[^)]*\)((?:[^\n]*\\\n)*[^\n]*)", re.M)
INSTANCE_CALL = re.compile(r"\b(\w+)\s*::\s*instance\s*\(")
INSTANCE_DEFINITION_BEFORE = re.compile(r"\w[\w:<>]*\s*[&*]\s*$")
REGISTRY_LOOKUP = re.compile(r"\b(getIt\s*<|ServiceLocator\b)")
ACCESSOR_DEFINITION_BEFORE = re.compile(r"\w[\w:<>]*\s*[&*]\s*(?:\w+\s*::\s*)*$")
PREPROCESSOR_LINE = re.compile(r"^[ \t]*#[^\n]*", re.M)
NAMESPACE_OPENING = re.compile(r'\b(?:namespace(?:\s+[\w:]+)?|extern\s*"C")\s*$')
ACCESSOR_DECLARATION = re.compile(
    r"(?:^|(?<=[;{}]))\s*((?:(?:inline|extern|static|constexpr|const|volatile|[A-Z_]+_EXPORT)\s+)*)"
    r"([A-Za-z_][\w:]*(?:\s*<[^;{}()]*>)?)\s*(const\s*)?([&*])\s*(?:const\s*)?(\w+)\s*"
    r"\(\s*(?:void\s*)?\)\s*(?:noexcept\s*)?[;{]")


class Tree:
    def __init__(self, root):
        self.root = root
        self.files = []
        for folder, _, names in os.walk(root):
            for name in names:
                if name.endswith(SOURCE_SUFFIXES):
                    self.files.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
        self.files.sort()
        self._text = {}

    def text(self, path):
        if path not in self._text:
            with open(os.path.join(self.root, path), encoding="utf-8") as f:
                self._text[path] = f.read()
        return self._text[path]


def qml_types(tree, problems):
    """Maps each QML type name of the module to the file that defines it:
    QML files by their name, C++ classes by the header that registers them."""
    types = {}

    def add(name, path):
        if name in types and types[name] != path:
            problems.append(f"  QML type {name} is defined twice: in {types[name]} and in {path}")
        types[name] = path

    for path in tree.files:
        if path.endswith(".qml"):
            add(os.path.basename(path)[:-4], path)
        elif path.endswith(".h"):
            text = without_comments(tree.text(path))
            heads = [(m.start(), m.group(1)) for m in CLASS_HEAD.finditer(text)]
            for m in QML_MACRO.finditer(text):
                owner = [name for at, name in heads if at < m.start()]
                if m.group(3):
                    add(m.group(3), path)
                elif m.group(2):
                    add(m.group(2), path)
                elif owner:
                    add(owner[-1], path)
    return types


def singleton_classes(tree):
    """The classes whose static instance() hands out a non-const object,
    declared in a class or through a macro whose first parameter names the
    class. A const instance is a constant (a measurement unit), not state."""
    found = set()
    macros = set()
    for path in tree.files:
        if not path.endswith(".h"):
            continue
        text = without_comments(tree.text(path))
        for m in MACRO_DEFINITION.finditer(text):
            declared = INSTANCE_DECLARATION.search(m.group(3))
            if declared and declared.group(2) == m.group(2) and not declared.group(1):
                macros.add(m.group(1))
        found.update(m.group(2) for m in INSTANCE_DECLARATION.finditer(MACRO_DEFINITION.sub("", text))
                     if not m.group(1))
    for path in tree.files:
        if path.endswith(".h"):
            for macro in macros:
                found.update(re.findall(r"^[ \t]*" + macro + r"\(\s*(\w+)", tree.text(path), re.M))
    return found


def namespace_scope(text):
    """The text with the inside of every brace block but a namespace's (or an
    extern "C" block's) blanked: what is left is declared at namespace scope."""
    out = []
    blocks = []  # for each open brace: whether its inside is kept
    for at, char in enumerate(text):
        if char == "{":
            keep = all(blocks) and bool(NAMESPACE_OPENING.search(text[max(0, at - 200):at]))
            out.append(char if all(blocks) else " ")
            blocks.append(keep)
        elif char == "}":
            if blocks:
                blocks.pop()
            out.append(char if all(blocks) else " ")
        else:
            out.append(char if all(blocks) or char == "\n" else " ")
    return "".join(out)


def platform_accessors(tree):
    """Maps the name of each free accessor of the platform to the header that
    declares it: a function at namespace scope that takes nothing and hands out
    a non-const object by reference or pointer. A const one is a constant."""
    found = {}
    for path in tree.files:
        if not path.endswith(".h") or layer_of(path) != PLATFORM:
            continue
        text = PREPROCESSOR_LINE.sub(";", MACRO_DEFINITION.sub("", without_comments(tree.text(path))))
        text = namespace_scope(text)
        for m in ACCESSOR_DECLARATION.finditer(text):
            if "const" not in m.group(1).split() and not m.group(3) and m.group(2) != "const":
                found.setdefault(m.group(5), path)
    return found


def uses(tree, types):
    """Yields (file, target file, how) for every way a file reaches another."""
    for path in tree.files:
        text = tree.text(path)
        if path.endswith((".h", ".cpp")):
            for m in INCLUDE.finditer(text):
                target = m.group(1)
                if os.path.isfile(os.path.join(tree.root, target)):
                    yield path, target, f"includes {target}"
        else:
            code = code_only(text)
            seen = set()
            for m in IDENTIFIER.finditer(code):
                name = m.group(1)
                if name[0].isupper() and name in types and name not in seen:
                    seen.add(name)
                    yield path, types[name], f"uses {name} of {types[name]}"
            for m in QML_PROPERTY_TYPE.finditer(code):
                name = m.group(1)
                if name in types and name not in seen:
                    seen.add(name)
                    yield path, types[name], f"uses {name} of {types[name]}"
        for m in QML_URL.finditer(without_comments(text)):
            name = m.group(1)
            if name in types and types[name].endswith(".qml"):
                yield path, types[name], f"loads {types[name]}"


def cycles(edges):
    """The strongly connected components of more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    nodes = sorted(set(edges) | {b for targets in edges.values() for b in targets})

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in nodes:
        if v not in index:
            visit(v)
    return found


def shortest_cycle(component, edges):
    """One cycle through the component's first folder, shortest first."""
    start = component[0]
    members = set(component)
    paths = {start: [start]}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(edges.get(v, ())):
            if w == start:
                return paths[v] + [start]
            if w in members and w not in paths:
                paths[w] = paths[v] + [w]
                queue.append(w)
    return component


def check(root):
    tree = Tree(root)
    problems = []
    for path in tree.files:
        if layer_of(path) == -1:
            problems.append(f"  {path}: its folder has no layer (add it to tools/build/check_layers.py)")
    types = qml_types(tree, problems)

    allowed_seen = set()

    def report(path, reached, line):
        if (path, reached) in ALLOWED:
            allowed_seen.add((path, reached))
        else:
            problems.append(line)

    folder_edges = {group: {} for group, _ in CYCLE_GROUPS}
    folder_examples = {}
    for path, target, how in uses(tree, types):
        source_layer, target_layer = layer_of(path), layer_of(target)
        if source_layer == -1 or target_layer == -1:
            continue
        line = None
        if target_layer > source_layer:
            line = f"  {path} ({describe(path)}) {how} ({describe(target)})"
        elif (feature_of(path) and feature_of(target) and feature_of(path) != feature_of(target)
              and not target.endswith("_protocol.h")):
            line = f"  {path} ({describe(path)}) {how} ({describe(target)}), which is not a protocol"
        if line:
            report(path, how.split(" ", 1)[1], line)
        for group, folder in CYCLE_GROUPS:
            a, b = folder(path), folder(target)
            if a and b and a != b:
                folder_edges[group].setdefault(a, set()).add(b)
                folder_examples.setdefault((a, b), f"{path} {how}")

    singletons = singleton_classes(tree)
    accessors = platform_accessors(tree)
    accessor_call = (re.compile(r"(?<![\w.])(?<!->)(" + "|".join(sorted(accessors)) + r")\s*\(")
                     if accessors else None)
    for path in tree.files:
        if not path.endswith((".h", ".cpp")) or layer_of(path) in (-1, SHELL):
            continue
        code = code_only(tree.text(path))
        for m in INSTANCE_CALL.finditer(code):
            name = m.group(1)
            line_start = code.rfind("\n", 0, m.start()) + 1
            if name not in singletons or INSTANCE_DEFINITION_BEFORE.search(code[line_start:m.start()]):
                continue
            report(path, f"{name}::instance()", f"  {path} ({describe(path)}) reaches the singleton {name}::instance()")
        called = set()
        for m in accessor_call.finditer(code) if accessor_call else ():
            name = m.group(1)
            line_start = code.rfind("\n", 0, m.start()) + 1
            if name in called or ACCESSOR_DEFINITION_BEFORE.search(code[line_start:m.start()]):
                continue
            called.add(name)
            report(path, f"{name}()",
                   f"  {path} ({describe(path)}) calls the platform accessor {name}() of {accessors[name]}")
        if REGISTRY_LOOKUP.search(code):
            problems.append(f"  {path} ({describe(path)}) looks a service up in the registry")

    # An allowance outlives its violation only by mistake: a file that no
    # longer does what it was allowed to do leaves the list.
    for path, reached in sorted(ALLOWED - allowed_seen):
        if path in tree.files:
            where = "ACCESSOR_CALLS_ALLOWED" if reached in ACCESSOR_CALLS_ALLOWED else "ALLOWED"
            problems.append(f"  {path} no longer reaches {reached}: remove it from {where} in "
                            "tools/build/check_layers.py")

    allowed_cycles_seen = set()
    for group, _ in CYCLE_GROUPS:
        edges = folder_edges[group]
        for component in cycles(edges):
            if (group, tuple(component)) in CYCLES_ALLOWED:
                allowed_cycles_seen.add((group, tuple(component)))
                continue
            loop = shortest_cycle(component, edges)
            hops = "; ".join(f"{a} -> {b}: {folder_examples[(a, b)]}" for a, b in zip(loop, loop[1:]))
            problems.append(f"  {group} in a cycle ({', '.join(component)}): {hops}")
    for group, folders in sorted(CYCLES_ALLOWED - allowed_cycles_seen):
        if all(any(path.startswith(folder + "/") for path in tree.files) for folder in folders):
            problems.append(f"  the allowed cycle of {group} ({', '.join(folders)}) is gone or has grown: "
                            "remove it from CYCLES_ALLOWED in tools/build/check_layers.py")

    return tree, problems


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print("check_layers: pass the source folder: check_layers.py SRC_DIR", file=sys.stderr)
        return 2
    tree, problems = check(argv[1])
    if problems:
        print("Layers point one way (core <- platform <- domain <- services <- UI kit and navigation <- features <- "
              "shell), a feature reaches another only through a protocol, nothing below the shell reaches a "
              "singleton, the registry or a free accessor of the platform, and the shell's folders, the service "
              "folders and the features form no cycle; these do not:", file=sys.stderr)
        print("\n".join(problems), file=sys.stderr)
        return 1
    print(f"check_layers: {len(tree.files)} files, every include and QML type use points down or sideways")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
