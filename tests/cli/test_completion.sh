#!/usr/bin/env bash
# Sources the bash completion of tolvarin-cli and checks what it offers for
# typed lines, as readline would split them.
# Usage: test_completion.sh COMPLETION_SCRIPT TOLVARIN_CLI
set -u
script=$1
cli=$2
failures=0

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_CONFIG_HOME=$work/config
mkdir ordner
touch b.TVC c.txt "mit blank.tvc" ordner/d.tvc t.CSV
"$cli" new a.tvc || exit 1

# A stand-in that lists ports, one of them with a name a shell must not run.
fake=$work/fake-cli
cat >"$fake" <<'EOF'
#!/bin/sh
[ "$1" = ports ] && [ "$2 $3" = "--format tsv" ] && printf 'device\tdescription\tmanufacturer\tserial\taccess\n/dev/ttyUSB7\tUSB-Seriell\tHersteller\t123\tfree\n$(touch gefahr)\tx\t\t\tfree\n'
exit 0
EOF
chmod +x "$fake"

# shellcheck source=/dev/null
source "$script" || exit 1
[[ $(complete -p tolvarin-cli) == *"-F _tolvarin_cli tolvarin-cli"* ]] || { echo "completion not registered"; exit 1; }

# Runs the completion for a line (the cursor at its end) and prints the
# offered words sorted, one per line.
offers()
{
    local line=$1 token
    COMP_WORDS=()
    for token in $line; do
        # readline breaks words at "=" and keeps it as a word of its own
        while [[ $token == *=* ]]; do
            [[ -n ${token%%=*} ]] && COMP_WORDS+=("${token%%=*}")
            COMP_WORDS+=("=")
            token=${token#*=}
        done
        [[ -n $token ]] && COMP_WORDS+=("$token")
    done
    [[ $line == *" " || $line == *= ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _tolvarin_cli
    printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}

check()
{
    local line=$1 expected actual
    expected=$(printf '%s\n' "${@:2}" | LC_ALL=C sort)
    actual=$(offers "$line")
    if [[ $actual != "$expected" ]]; then
        echo "FAIL: \"$line\""
        echo "  expected: $(echo "$expected" | tr '\n' ' ')"
        echo "  offered:  $(echo "$actual" | tr '\n' ' ')"
        failures=$((failures + 1))
    fi
}

check "tolvarin-cli " new show get set diff export import report read write verify series ports history help
check "tolvarin-cli -" --help --version --quiet --format
check "tolvarin-cli help v" verify
check "tolvarin-cli help verify " ""
check "tolvarin-cli history --" --unit --since --format --help --quiet
check "tolvarin-cli history --format " text tsv json
check "tolvarin-cli history " ""
check "tolvarin-cli re" report read
check "tolvarin-cli show --format " text tsv json
check "tolvarin-cli show --" --format --help --quiet
check "tolvarin-cli write a.tvc --no" --no-backup --no-verify
check "tolvarin-cli verify a.tvc --e" --exact
check "tolvarin-cli read a.tvc --e" ""
check "tolvarin-cli verify a.tvc --f" --fast --format
check "tolvarin-cli diff a.tvc --format " text json
check "tolvarin-cli ports --format " text tsv json
check "tolvarin-cli get a.tvc 2 --format=j" json
check "tolvarin-cli show --q" --quiet
# every command that writes a file replaces an existing one only with --force
check "tolvarin-cli read a.tvc --f" --fast --force
check "tolvarin-cli export a.tvc --f" --force
check "tolvarin-cli report a.tvc --f" --force
check "tolvarin-cli import c.txt --f" --force
check "tolvarin-cli new a.tvc --f" --force
check "tolvarin-cli write a.tvc --backup=" ordner
check "tolvarin-cli report a.tvc --paper " A4 Letter
check "tolvarin-cli report a.tvc --pdf o" ordner
check "tolvarin-cli report a.tvc --margins " ""
check "tolvarin-cli ports " ""
# .tvc files (any case) and folders; other files only where a text or any file is wanted
check "tolvarin-cli show " a.tvc b.TVC "mit blank.tvc" ordner
check "tolvarin-cli show ordner/" ordner/d.tvc
check "tolvarin-cli diff a.tvc " a.tvc b.TVC "mit blank.tvc" ordner
check "tolvarin-cli diff a.tvc b.TVC " ""
check "tolvarin-cli import " a.tvc b.TVC c.txt fake-cli "mit blank.tvc" ordner t.CSV
check "tolvarin-cli import x.txt --base " a.tvc b.TVC "mit blank.tvc" ordner
check "tolvarin-cli export a.tvc -o c" c.txt
# ports as the program lists them, taken literally
check "$fake read a.tvc --port " auto COM1 COM2 COM3 COM4 COM5 COM6 /dev/ttyUSB7 '$(touch gefahr)'
check "$fake read a.tvc --port /dev/tty" /dev/ttyUSB7
check "$fake read a.tvc --port=/dev/tty" /dev/ttyUSB7
check "$fake -q --format json verify a.tvc --port /dev/" /dev/ttyUSB7
[[ -e gefahr ]] && { echo "FAIL: a port name was run as a command"; failures=$((failures + 1)); }
# parameter ids from the file named on the line
check "$cli get a.tvc 14" 14 140 141 142 143 144 145 146 147 148 149
check "$cli get a.tvc 17 " ""
check "$cli get --raw a.tvc 14" 14 140 141 142 143 144 145 146 147 148 149
# options before the command
check "$cli -q get a.tvc 14" 14 140 141 142 143 144 145 146 147 148 149
check "$cli --format json get a.tvc 14" 14 140 141 142 143 144 145 146 147 148 149
check "tolvarin-cli -q show --format " text tsv json
check "tolvarin-cli --format " text tsv json
check "tolvarin-cli get a.tvc --" --raw --format --help --quiet
# after "--" a word that starts with a dash is a file
touch -- -strich.tvc
check "tolvarin-cli show -- -s" -strich.tvc
check "tolvarin-cli diff --format json a.tvc " -strich.tvc a.tvc b.TVC "mit blank.tvc" ordner
rm -- -strich.tvc
check "$cli set a.tvc 15" 15= 150= 151= 152= 153= 154= 155= 156= 157= 158=
check "$cli set a.tvc 2=" ""
check "$cli set a.tvc --force 29=x 15" 15= 150= 151= 152= 153= 154= 155= 156= 157= 158=
check "$cli get nix.tvc " ""
# series: a configuration, then a table; the options' values
check "tolvarin-cli series " a.tvc b.TVC "mit blank.tvc" ordner
check "tolvarin-cli series a.tvc " ordner t.CSV
check "tolvarin-cli series a.tvc t.CSV " ""
check "tolvarin-cli series a.tvc t.CSV --next " disconnect enter
check "tolvarin-cli series a.tvc t.CSV --dry-run " ordner
check "tolvarin-cli series a.tvc t.CSV --log " ordner t.CSV
check "tolvarin-cli series a.tvc t.CSV --keep 29 --r" --resume
check "tolvarin-cli series a.tvc t.CSV --check --format " text tsv json
check "tolvarin-cli series --capture " ordner t.CSV
check "tolvarin-cli series --capture t.CSV --columns 29 --co" --columns

if ((failures > 0)); then
    echo "$failures case(s) failed"
    exit 1
fi
echo "all cases passed"
