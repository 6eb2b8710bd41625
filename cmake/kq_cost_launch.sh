#!/usr/bin/env bash
# Build-cost launcher (scripts/build-cost.sh): runs one build step and appends its CPU time to a log
# as "<category> <user s> <sys s> <wall s> <output>". Usage: kq_cost_launch.sh <log> <compile|link|custom> cmd...
log="$1" kind="$2"
shift 2
out="" prev=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out="$a"
  prev="$a"
done
case "$kind" in
  compile)
    case "$out" in
      *_autogen/*) cat=moc_objects ;;
      tests/*|*/tests/*) cat=test_objects ;;
      bench/*|*/bench/*) cat=bench_objects ;;
      *) cat=source_objects ;;
    esac ;;
  link)
    case "$out" in
      tests/bin/*|*/tests/bin/*) cat=test_links ;;
      *) cat=other_links ;;
    esac ;;
  *)
    case "$*" in
      *cmake_autogen*) cat=moc ;;
      *) cat=other_steps ;;
    esac ;;
esac
exec /usr/bin/time -a -o "$log" -f "$cat %U %S %e ${out:--}" "$@"
