#!/usr/bin/env python3
"""Fails when two sources of one library define the same file-local name.

Each library compiles its sources in unity batches (cmake/KqHelpers.cmake): the sources of a batch
are one translation unit, so two file-local helpers of one name (in an unnamed namespace, or static
at namespace scope, or a namespace-scope constant) clash the day a new file moves them into one
batch. This reads the sources, no build needed: every folder under src/ whose *.cpp files make one
library is checked.

    python3 scripts/file_local_names.py [--list] [source root]

--list prints every file-local name found, per library, instead of checking.
"""

import os
import re
import sys
from collections import defaultdict

TOKEN = re.compile(
    r"""
    (?P<pp>^[ \t]*\#(?:\\\n|[^\n])*)
  | (?P<ws>[ \t\r\f\v]*\n|[ \t\r\f\v]+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>\bu8?R"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"|\b[LUu]?R"(?P<delim2>[^(\s]*)\(.*?\)(?P=delim2)")
  | (?P<string>(?:u8|[LUu])?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|[LUu])?'(?:\\.|[^'\\\n])*')
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<ident>[A-Za-z_]\w*)
  | (?P<op>::|->|\.\.\.|<=>|<<=|>>=|[-+*/%^&|!=<>]=|&&|\|\||<<|>>|\+\+|--|.)
    """,
    re.S | re.M | re.X,
)

KEYWORDS = {
    "const", "constexpr", "consteval", "constinit", "static", "inline", "extern", "volatile", "mutable",
    "unsigned", "signed", "int", "long", "short", "char", "bool", "double", "float", "void", "auto",
    "struct", "class", "union", "enum", "typename", "template", "thread_local", "noexcept", "override",
    "final", "operator", "decltype", "return", "if", "else", "for", "while", "do", "switch", "case",
    "sizeof", "new", "delete", "this", "true", "false", "nullptr", "using", "namespace", "typedef",
    "Q_DECL_UNUSED", "Q_GLOBAL_STATIC", "Q_GLOBAL_STATIC_WITH_ARGS",
}


def tokens(text):
    """The code's tokens with their line numbers: comments, strings and preprocessor lines dropped."""
    line = 1
    out = []
    for m in TOKEN.finditer(text):
        kind = m.lastgroup
        value = m.group(0)
        if kind in ("ident", "op", "number"):
            out.append((value, line, kind))
        elif kind in ("string", "raw", "char"):
            out.append(('""', line, "string"))
        line += value.count("\n")
    return out


def skip_angles(toks, i):
    """The index after the template argument list that starts at toks[i] ('<')."""
    depth = 0
    while i < len(toks):
        t = toks[i][0]
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == ">>":
            depth -= 2
        elif t in (";", "{", "}"):
            return i
        i += 1
        if depth <= 0:
            return i
    return i


def declared_name(stmt):
    """The name that a namespace-scope statement (its tokens, up to its ';' or body) declares."""
    toks = [t for t in stmt if t[0] not in ("[[", "]]")]
    # template <...>
    while toks and toks[0][0] == "template":
        j = skip_angles(toks, 1)
        toks = toks[j:]
    if not toks:
        return None
    words = [t[0] for t in toks]
    # Qt's macros that declare a file-local object: Q_GLOBAL_STATIC(Type, name, ...)
    if words[0] in ("Q_GLOBAL_STATIC", "Q_GLOBAL_STATIC_WITH_ARGS") and len(toks) > 2:
        depth = 0
        for k, w in enumerate(words):
            if w == "(":
                depth += 1
            elif w == ")":
                depth -= 1
            elif w == "," and depth == 1:
                return toks[k + 1] if k + 1 < len(toks) and toks[k + 1][2] == "ident" else None
        return None
    if words[0] in ("using",):
        if len(words) > 2 and words[2] == "=":
            return toks[1]
        return None  # using-declarations and directives declare nothing new
    if words[0] == "typedef":
        idents = [t for t in toks if t[2] == "ident" and t[0] not in KEYWORDS]
        return idents[-1] if idents else None
    if words[0] == "static_assert":
        return None
    # class / struct / union / enum [class] Name
    k = 0
    while k < len(words) and words[k] in ("inline", "static", "const", "constexpr"):
        k += 1
    if k < len(words) and words[k] in ("class", "struct", "union", "enum"):
        k += 1
        if k < len(words) and words[k] in ("class", "struct"):
            k += 1
        if k < len(toks) and toks[k][2] == "ident":
            return toks[k]
        return None
    # A function or an object: the name is the last identifier before the first '(', '=', '{',
    # '[' or ':' outside template arguments (a qualified name A::b is a member of another scope).
    last = None
    k = 0
    while k < len(toks):
        t = toks[k]
        w = t[0]
        if w == "<":
            k = max(skip_angles(toks, k), k + 1)
            continue
        if w in ("(", "=", "{", "[", ":"):
            break
        if w == "operator":
            return None  # operators are overloaded by type
        if t[2] == "ident" and w not in KEYWORDS:
            last = None if k > 0 and toks[k - 1][0] == "::" else t
        k += 1
    return last


def body_end(toks, i):
    """The index after the body whose '{' is toks[i]."""
    depth = 0
    while i < len(toks):
        if toks[i][0] == "{":
            depth += 1
        elif toks[i][0] == "}":
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def enumerators(toks, i, end):
    """The enumerators of the enum body toks[i:end] ('{' ... '}')."""
    names = []
    expect = True
    depth = 0
    for t in toks[i + 1:end - 1]:
        if t[0] in ("(", "{", "<"):
            depth += 1
        elif t[0] in (")", "}", ">"):
            depth -= 1
        elif t[0] == "," and depth == 0:
            expect = True
        elif expect and t[2] == "ident":
            names.append(t)
            expect = False
    return names


def is_internal_object(words):
    """Whether a namespace-scope statement outside an unnamed namespace defines a name of internal
    linkage: a static function or object, or a const/constexpr object (not extern, not inline)."""
    if not words or words[0] in ("template", "using", "typedef", "namespace", "friend"):
        return False
    head = []
    for w in words:
        if w in ("(", "=", "{", "[", "::"):
            break
        head.append(w)
    if "::" in words[:len(head) + 1]:
        return False  # a qualified name: a member or a name of another namespace
    if "static" in head:
        return True
    if "extern" in head or "inline" in head or head[:1] in (["class"], ["struct"], ["union"], ["enum"]):
        return False
    function = "(" in words and ("=" not in words or words.index("(") < words.index("="))
    if function:
        return False
    if "constexpr" in head:
        return True
    # "const T name": the object itself const, not a pointer to const
    if "const" in head:
        last_const = len(head) - 1 - head[::-1].index("const")
        return "*" not in head[last_const:]
    return False


def scan(path):
    """The file-local names of one source: {name: (line, alias target or None)}."""
    with open(path, encoding="utf-8", errors="replace") as f:
        toks = tokens(f.read())
    found = []
    # the scopes open at this point: 'ns' (a named namespace), 'anon' (an unnamed one), 'extern'
    stack = []
    stmt = []
    i = 0
    n = len(toks)

    def take(stmt_tokens, body=None):
        inside_anon = "anon" in stack and "extern" not in stack
        words = [t[0] for t in stmt_tokens]
        if not inside_anon and not ("extern" not in stack and is_internal_object(words)):
            return
        name = declared_name(stmt_tokens)
        if name is None:
            return
        alias = None
        if words[:1] == ["using"] and len(words) > 2 and words[2] == "=":
            alias = " ".join(words[3:])
        found.append((name[0], name[1], alias))
        # the enumerators of an unscoped enum are names of the same scope
        if body is not None and words[:1] == ["enum"] and words[1:2] not in (["class"], ["struct"]):
            for e in enumerators(toks, body[0], body[1]):
                found.append((e[0], e[1], None))

    while i < n:
        w = toks[i][0]
        if w == "{":
            words = [t[0] for t in stmt]
            if words == ["namespace"] or words == ["inline", "namespace"]:
                stack.append("anon")
            elif "namespace" in words[:2] and "=" not in words:
                stack.append("ns")
            elif words[:2] == ["extern", '""']:
                stack.append("extern")
            else:
                end = body_end(toks, i)
                if stmt:
                    take(stmt, (i, end))
                i = end
                # a type's or an initialiser's body ends at its ';' (declarators may follow)
                if words and (words[0] in ("class", "struct", "union", "enum", "typedef") or "=" in words
                              or words[-1:] in (["]"],) or any(x in words for x in ("class", "struct", "enum"))):
                    while i < n and toks[i][0] != ";":
                        i = body_end(toks, i) if toks[i][0] == "{" else i + 1
                    i += 1
                stmt = []
                continue
            stmt = []
        elif w == "}":
            if stack:
                stack.pop()
            stmt = []
        elif w == ";":
            take(stmt)
            stmt = []
        else:
            stmt.append(toks[i])
        i += 1
    # one entry per name and file: the first line it appears at
    seen = {}
    for name, line, alias in found:
        seen.setdefault(name, (line, alias))
    return seen


def libraries(root):
    """Each folder under src/ that holds sources: its *.cpp files (not its subfolders')."""
    src = os.path.join(root, "src")
    for folder, dirs, files in sorted(os.walk(src)):
        dirs.sort()
        sources = sorted(f for f in files if f.endswith(".cpp"))
        if len(sources) > 1:
            yield os.path.relpath(folder, root), [os.path.join(folder, f) for f in sources]


def main(argv):
    list_only = "--list" in argv
    args = [a for a in argv if not a.startswith("--")]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    root = os.path.abspath(root)
    clashes = 0
    for lib, sources in libraries(root):
        where = defaultdict(list)
        aliases = defaultdict(set)
        for path in sources:
            for name, (line, alias) in sorted(scan(path).items(), key=lambda x: x[1][0]):
                where[name].append("%s:%d" % (os.path.relpath(path, root), line))
                aliases[name].add(alias)
        if list_only:
            for name in sorted(where):
                print("%s\t%s\t%s" % (lib, name, " ".join(where[name])))
            continue
        for name in sorted(where):
            # the same type alias may stand in several sources of one translation unit
            if len(where[name]) > 1 and not (len(aliases[name]) == 1 and None not in aliases[name]):
                clashes += 1
                print("%s: file-local name %s defined in %d sources of one library:" % (lib, name, len(where[name])))
                for place in where[name]:
                    print("    " + place)
    if list_only:
        return 0
    if clashes:
        print("%d file-local name(s) repeated within a library: the unity batches (cmake/KqHelpers.cmake) "
              "put any two sources of a library into one translation unit; give each its own name, or "
              "make the same helper one function." % clashes)
        return 1
    print("file-local names: none repeated within a library")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
