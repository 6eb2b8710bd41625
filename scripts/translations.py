#!/usr/bin/env python3
"""Translation files of the client: one .ts per library folder and language under resources/i18n/.

  translations.py update [KEY...]     run lupdate for the folders (all when none given)
  translations.py todo [KEY...]       list the texts that still lack a translation
  translations.py apply FILE.json     fill translations: {"源文本": {"en_US": "...", "ru_RU": "...", "es_ES": "..."}}
  translations.py check               fail when a text of the sources lacks a finished translation

KEY is the folder under src/ with "/" replaced by "_" (common_ui, models_contacts, im_chat ...).
"""
import json, os, shutil, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, 'src')
I18N = os.path.join(ROOT, 'resources', 'i18n')
LANGS = ['en_US', 'ru_RU', 'es_ES']
LUPDATE = next((p for p in ['/usr/lib/qt6/bin/lupdate', shutil.which('lupdate6') or '', shutil.which('lupdate') or '']
                if p and os.path.exists(p)), None)


def folders():
    out = {}
    for dirpath, _dirs, files in os.walk(SRC):
        srcs = sorted(f for f in files if f.endswith(('.cpp', '.h')))
        if srcs:
            rel = os.path.relpath(dirpath, SRC)
            key = 'main' if rel == '.' else rel.replace(os.sep, '_')
            out[key] = [os.path.join(dirpath, f) for f in srcs]
    return out


def ts_path(key, lang):
    return os.path.join(I18N, f'{key}_{lang}.ts')


def lupdate(files, ts, lang):
    if not LUPDATE:
        sys.exit('lupdate not found (install qt6-l10n-tools)')
    subprocess.run([LUPDATE, '-silent', '-locations', 'none', '-no-obsolete', '-source-language', 'zh_CN',
                    '-target-language', lang] + files + ['-ts', ts], check=True)


def lupdate_all(files, ts_of_lang):
    """Updates one folder's files of every language. The sources are parsed once for all files that
    exist already (the target language only names a new file's language); a missing one is made
    with its own language."""
    existing = [ts for lang, ts in ts_of_lang.items() if os.path.exists(ts)]
    if existing:
        if not LUPDATE:
            sys.exit('lupdate not found (install qt6-l10n-tools)')
        subprocess.run([LUPDATE, '-silent', '-locations', 'none', '-no-obsolete', '-source-language', 'zh_CN']
                       + files + ['-ts'] + existing, check=True)
    for lang, ts in ts_of_lang.items():
        if ts not in existing:
            lupdate(files, ts, lang)


def for_each_folder(job, keys):
    """Runs job(key, files) for the folders with texts, a few folders at a time."""
    all_f = folders()
    todo = [(k, all_f[k]) for k in keys if all_f.get(k) and has_messages(all_f[k])]
    with ThreadPoolExecutor(max_workers=min(4, os.cpu_count() or 1)) as pool:
        return list(pool.map(lambda kf: job(*kf), todo))


def unfinished(ts):
    if not os.path.exists(ts):
        return []
    missing = []
    for ctx in ET.parse(ts).getroot().iter('context'):
        name = ctx.findtext('name')
        for msg in ctx.iter('message'):
            tr = msg.find('translation')
            kind = tr.get('type') if tr is not None else 'unfinished'
            if kind in ('obsolete', 'vanished'):
                continue
            numerus = tr.findall('numerusform') if tr is not None else []
            text = ''.join(n.text or '' for n in numerus) if numerus else (tr.text if tr is not None else '')
            if kind == 'unfinished' or not (text or '').strip():
                missing.append((name, msg.findtext('source')))
    return missing


def has_messages(files):
    return any('tr(' in open(f, encoding='utf-8', errors='replace').read() or 'QT_TR' in
               open(f, encoding='utf-8', errors='replace').read() for f in files)


def cmd_update(keys):
    for_each_folder(lambda key, files: lupdate_all(files, {lang: ts_path(key, lang) for lang in LANGS}),
                    keys or sorted(folders()))


def cmd_todo(keys):
    for key in keys or sorted(folders()):
        for lang in LANGS:
            for ctx, src in unfinished(ts_path(key, lang)):
                print(f'{key}\t{lang}\t{ctx}\t{src}')


def cmd_apply(path):
    table = json.load(open(path, encoding='utf-8'))
    for name in sorted(os.listdir(I18N)):
        if not name.endswith('.ts'):
            continue
        lang = name[:-3].rsplit('_', 2)
        lang = lang[-2] + '_' + lang[-1] if len(lang) >= 3 else ''
        full = os.path.join(I18N, name)
        tree = ET.parse(full)
        changed = False
        for msg in tree.getroot().iter('message'):
            src = msg.findtext('source')
            if src in table and lang in table[src]:
                tr = msg.find('translation')
                if tr is None:
                    tr = ET.SubElement(msg, 'translation')
                tr.text = table[src][lang]
                tr.attrib.pop('type', None)
                changed = True
        if changed:
            tree.write(full, encoding='utf-8', xml_declaration=True)


def cmd_check():
    def check_folder(key, files):
        tmp_ts = {lang: os.path.join(tmp, f'{key}_{lang}.ts') for lang in LANGS}
        for lang, ts in tmp_ts.items():
            if os.path.exists(ts_path(key, lang)):
                shutil.copy(ts_path(key, lang), ts)
        lupdate_all(files, tmp_ts)
        return [f'{key}_{lang}.ts: {ctx}: "{src}"' for lang in LANGS for ctx, src in unfinished(tmp_ts[lang])]

    with tempfile.TemporaryDirectory() as tmp:
        problems = [p for found in for_each_folder(check_folder, sorted(folders())) for p in found]
    for p in problems:
        print('untranslated:', p)
    print(f'{len(problems)} untranslated texts')
    return 1 if problems else 0


if __name__ == '__main__':
    args = sys.argv[1:]
    if not args:
        sys.exit(__doc__)
    if args[0] == 'update':
        cmd_update(args[1:])
    elif args[0] == 'todo':
        cmd_todo(args[1:])
    elif args[0] == 'apply' and len(args) == 2:
        cmd_apply(args[1])
    elif args[0] == 'check':
        sys.exit(cmd_check())
    else:
        sys.exit(__doc__)
