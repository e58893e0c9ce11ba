# bash completion for tolvarin-cli                           -*- shell-script -*-
# Commands, each command's options, .tvc files, serial ports and parameter ids.
# Works without the bash-completion package's helpers.

# Files matching a glob pattern (or every file without one) and folders, for $1.
_tolvarin_cli_files()
{
    local cur=$1 pattern=${2-} line
    compopt -o filenames 2>/dev/null
    while IFS= read -r line; do
        COMPREPLY+=("$line")
    done < <(compgen -d -- "$cur")
    while IFS= read -r line; do
        [[ -d $line ]] || COMPREPLY+=("$line")
    done < <(compgen -f -X "!${pattern:-*}" -- "$cur")
}

# The words among $2... that start with $1. No compgen -W: it would expand
# what a port name or the like holds.
_tolvarin_cli_add()
{
    local cur=$1 word
    shift
    for word; do
        [[ $word == "$cur"* ]] && COMPREPLY+=("$word")
    done
}

# A word as typed without its quotes and backslashes, ~ as the home folder.
_tolvarin_cli_dequote()
{
    local w=$1
    if [[ $w == \'*\' || $w == \"*\" ]]; then
        w=${w:1:${#w}-2}
    else
        w=${w//\\/}
    fi
    printf '%s' "${w/#\~/$HOME}"
}

# The ports for --port: auto, COM1 … COM6 and the devices the system lists (ports --format tsv).
_tolvarin_cli_ports()
{
    local prog=$1 cur=$2 device rest
    local -a ports=(auto COM1 COM2 COM3 COM4 COM5 COM6)
    while IFS=$'\t' read -r device rest; do
        [[ $device == device ]] || ports+=("$device")
    done < <("$prog" ports --format tsv 2>/dev/null)
    _tolvarin_cli_add "$cur" "${ports[@]}"
}

_tolvarin_cli()
{
    COMPREPLY=()
    local tvc='*.[tT][vV][cC]'
    # "=" breaks words for readline: glue "ID=WERT" and "--backup=ORDNER" together again.
    local -a words=()
    local cword=0 i glue=0 w
    for ((i = 0; i < ${#COMP_WORDS[@]}; i++)); do
        w=${COMP_WORDS[i]}
        if ((${#words[@]} > 0)) && [[ $w == "=" || $glue == 1 ]]; then
            words[${#words[@]} - 1]+=$w
            [[ $w == "=" ]] && glue=1 || glue=0
        else
            words+=("$w")
            glue=0
        fi
        ((i == COMP_CWORD)) && cword=$((${#words[@]} - 1))
    done
    local cur=${words[cword]} prev=${words[cword - 1]-}
    local prog
    prog=$(_tolvarin_cli_dequote "${COMP_WORDS[0]}")

    local -a commands=(new show get set diff export import report read write verify series ports history)
    # Options may come before the command: it is the first word that is neither an option nor an option's value.
    local at=0
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --format | --paper | --margins | --pdf | --trace | --base | -o | --port | --log | --keep | --next | --dry-run) ((i++)) ;;
            -*) ;;
            *) at=$i; break ;;
        esac
    done
    if ((at == 0)); then
        case $prev in
            --format) _tolvarin_cli_add "$cur" text tsv json; return 0 ;;
            --port | --paper | --margins | --pdf | --trace | --base | -o | --log | --keep | --next | --dry-run) return 0 ;;
        esac
        if [[ $cur == -* ]]; then
            _tolvarin_cli_add "$cur" --help --version --quiet --format
        else
            _tolvarin_cli_add "$cur" "${commands[@]}" help
        fi
        return 0
    fi
    local command=${words[at]}
    if [[ $command == help ]]; then
        ((cword == at + 1)) && _tolvarin_cli_add "$cur" "${commands[@]}"
        return 0
    fi

    # The forms each command's --format takes.
    local -a formats=(text json)
    [[ $command == show || $command == ports || $command == history || $command == series ]] && formats=(text tsv json)
    # After "--" every word is an argument.
    local dashes=0
    for ((i = at + 1; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && dashes=1
    done

    if ((dashes == 0)); then
        case $prev in
            --format) _tolvarin_cli_add "$cur" "${formats[@]}"; return 0 ;;
            --paper) _tolvarin_cli_add "$cur" A4 Letter; return 0 ;;
            --margins) return 0 ;;
            --pdf) _tolvarin_cli_files "$cur" '*.[pP][dD][fF]'; return 0 ;;
            --trace) _tolvarin_cli_files "$cur"; return 0 ;;
            --log | --capture) _tolvarin_cli_files "$cur" '*.[cC][sS][vV]'; return 0 ;;
            --dry-run) compopt -o filenames 2>/dev/null; local dir; while IFS= read -r dir; do COMPREPLY+=("$dir"); done < <(compgen -d -- "$cur"); return 0 ;;
            --next) _tolvarin_cli_add "$cur" disconnect enter; return 0 ;;
            --keep | --unit | --since | --match | --columns) return 0 ;;
            --base) _tolvarin_cli_files "$cur" "$tvc"; return 0 ;;
            -o)
                if [[ $command == export ]]; then
                    _tolvarin_cli_files "$cur"
                else
                    _tolvarin_cli_files "$cur" "$tvc"
                fi
                return 0
                ;;
            --port) _tolvarin_cli_ports "$prog" "$cur"; return 0 ;;
        esac
        if [[ $cur == --port=* ]]; then
            # Only the part after "=" is replaced.
            _tolvarin_cli_ports "$prog" "${cur#--port=}"
            return 0
        fi
        if [[ $cur == --format=* ]]; then
            # Only the part after "=" is replaced.
            _tolvarin_cli_add "${cur#--format=}" "${formats[@]}"
            return 0
        fi
        if [[ $cur == --backup=* ]]; then
            # Only the part after "=" is replaced.
            compopt -o filenames 2>/dev/null
            local line
            while IFS= read -r line; do
                COMPREPLY+=("$line")
            done < <(compgen -d -- "${cur#--backup=}")
            return 0
        fi

        local -a options
        case $command in
            new | set) options=(--force) ;;
            show | diff | ports) options=(--format) ;;
            history) options=(--unit --since --format) ;;
            get) options=(--raw --format) ;;
            export) options=(-o --with-pin --force) ;;
            import) options=(--base -o --force) ;;
            report) options=(--pdf --margins --paper --force) ;;
            read) options=(--port --trace --fast --force) ;;
            verify) options=(--port --trace --fast --exact --format) ;;
            write) options=(--port --trace --fast --force --backup --backup= --no-backup --verify --no-verify) ;;
            series) options=(--port --log --resume --keep --no-verify --fast --next --dry-run --force --check --match --format --capture --columns) ;;
            *) return 0 ;;
        esac
        if [[ $cur == -* ]]; then
            _tolvarin_cli_add "$cur" "${options[@]}" --help --quiet
            ((${#COMPREPLY[@]} == 1)) && [[ ${COMPREPLY[0]} == *= ]] && compopt -o nospace 2>/dev/null
            return 0
        fi
    fi

    # Arguments so far that are neither options nor an option's value.
    local -a given=()
    dashes=0
    for ((i = at + 1; i < cword; i++)); do
        if ((dashes)); then
            given+=("${words[i]}")
            continue
        fi
        case ${words[i]} in
            --) dashes=1 ;;
            --format | --paper | --margins | --pdf | --trace | --base | -o | --port | --log | --keep | --next | --dry-run | --unit | --since | --match | --capture | --columns) ((i++)) ;;
            -*) ;;
            *) given+=("${words[i]}") ;;
        esac
    done
    case $command in
        ports | history) ;;
        import) ((${#given[@]} == 0)) && _tolvarin_cli_files "$cur" ;;
        get | set)
            if ((${#given[@]} == 0)); then
                _tolvarin_cli_files "$cur" "$tvc"
            elif [[ $command == set || ${#given[@]} == 1 ]] && [[ $cur != *=* ]]; then
                # The ids as the file lists them; set takes ID=WERT.
                local id rest
                local -a ids=()
                while IFS=$'\t' read -r id rest; do
                    ids+=("$id")
                done < <("$prog" show -- "$(_tolvarin_cli_dequote "${given[0]}")" 2>/dev/null)
                _tolvarin_cli_add "$cur" "${ids[@]}"
                if [[ $command == set ]]; then
                    for i in "${!COMPREPLY[@]}"; do
                        COMPREPLY[i]+="="
                    done
                    compopt -o nospace 2>/dev/null
                fi
            fi
            ;;
        diff) ((${#given[@]} < 2)) && _tolvarin_cli_files "$cur" "$tvc" ;;
        series)
            if ((${#given[@]} == 0)); then
                _tolvarin_cli_files "$cur" "$tvc"
            elif ((${#given[@]} == 1)); then
                _tolvarin_cli_files "$cur" '*.[cC][sS][vV]'
            fi
            ;;
        *) ((${#given[@]} == 0)) && _tolvarin_cli_files "$cur" "$tvc" ;;
    esac
    return 0
}

complete -F _tolvarin_cli tolvarin-cli
