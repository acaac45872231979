#!/usr/bin/env bash
# Reads the built program's strings as lintian's spelling-error-in-binary check reads the packaged
# one, with lintian's own word list, and fails on a misspelt word that packaging/lintian-overrides
# does not override, or on a spelling override that nothing matches any more. The pictures and
# faces are built into the program, so their bytes are read as words too; this finds such a word
# in the test build, before `./package` does. Exit status 77 (skipped) without lintian.
# Usage: scripts/check-spelling.sh PROGRAM LINTIAN-OVERRIDES
set -euo pipefail
program=${1:?usage: check-spelling.sh PROGRAM LINTIAN-OVERRIDES}
overrides=${2:?usage: check-spelling.sh PROGRAM LINTIAN-OVERRIDES}
lintian_lib=/usr/share/lintian/lib
if [ ! -f "$lintian_lib/Lintian/Spelling.pm" ]; then
  echo "skipped: lintian is not installed (scripts/setup.sh test installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Stripped as the package's program is, so that only what the package carries is read.
objcopy --strip-all --remove-section=.comment --remove-section='.note*' "$program" "$work/program"
strings --all -- "$work/program" >"$work/strings"

# What lintian reports: the misspelt word and its correction, one pair a line.
perl -I"$lintian_lib" -e '
  use v5.20; use warnings;
  use Lintian::Profile; use Lintian::Spelling qw(check_spelling);
  use Unicode::UTF8 qw(encode_utf8 decode_utf8);
  my $profile = Lintian::Profile->new;
  $profile->load(undef, [], 0);
  my @acceptable = ($profile->data->load("binaries/spelling-exceptions", qr/\s+/)->all,
                    "velmora-map", "velmora", "map");
  my $text = do { local $/; decode_utf8(<STDIN>) };
  check_spelling($profile->data, $text, \@acceptable, sub { say encode_utf8("@_") }, 0);
' <"$work/strings" | sort -u >"$work/reported"

sed -n 's/^[^:#]*: spelling-error-in-binary \([^ ]*\) \([^ ]*\) .*/\1 \2/p' "$overrides" |
  sort -u >"$work/overridden"

failed=0
while read -r word correction; do
  echo "misspelt in the program: '$word' (lintian: $correction), and not overridden in $overrides"
  failed=1
done < <(comm -23 "$work/reported" "$work/overridden")
while read -r word correction; do
  echo "overridden in $overrides, and no longer in the program: '$word' (lintian: $correction)"
  failed=1
done < <(comm -13 "$work/reported" "$work/overridden")
[ "$failed" -eq 0 ] && echo "spelling: $(wc -l <"$work/reported") words as lintian reads them, all overridden"
exit "$failed"
