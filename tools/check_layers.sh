#!/usr/bin/env bash
# Checks the include lines against the layers: text at the bottom, then the core (model, calc,
# files, reports), the help file (help) and the BIM import (bim) over it, the charts and PDF
# drawing (render), the operating system (sys) and the terminal (term), then tv. Over them the
# shared study (what a designer asks of the core), and on it the two front ends side by side:
# the command line (batch), and the screen (dialogs, result windows and the application).
# Neither front end includes the other. A folder may include only itself and the folders
# listed for it, so no folder can include one that includes it back.
# Then the build against the same layers: each folder is one CMake library (dvor_folder in
# src/CMakeLists.txt), which links exactly the folders its code includes, so the libraries
# link in the order of the layers and none links what it does not use.
set -euo pipefail
cd "$(dirname "$0")/../src"
declare -A allowed=(
  [text]=""
  [model]="text"
  [calc]="text model"
  [files]="text model calc"
  [help]="text model calc files"
  [reports]="text model calc files"
  [bim]="text model calc files reports"
  [render]="text model calc files reports"
  [sys]="text"
  [term]="text"
  [tv]="text term"
  [study]="text model calc files reports render sys"
  [batch]="text model calc files reports bim render sys study"
  [dialogs]="text model calc files help reports render sys term tv"
  [results]="text model calc files help reports render sys term tv dialogs"
  [screen]="text model calc files help reports bim render sys term tv dialogs results study"
)
status=0
for dir in */; do
  dir=${dir%/}
  if [[ ! -v allowed[$dir] ]]; then
    echo "layers: src/$dir has no layer; add it to tools/check_layers.sh" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^#include "([a-z]+)\/.*/\1/' <<<"$text")
    [[ $target == "$dir" ]] && continue
    if [[ " ${allowed[$dir]} " != *" $target "* ]]; then
      echo "layers: src/$file:$line includes $target/, which src/$dir/ may not use" >&2
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z]+/' "$dir" || true)
done
# Each folder's library links the folders its code includes, no more and no fewer.
declare -A uses=()
while read -r dir words; do
  uses[$dir]=$(awk '{ for (i = 1; i <= NF; i++) { if ($i == "PUBLIC" || $i == "PRIVATE") on = 0
                       if (on) print $i; if ($i == "USES") on = 1 } }' <<<"$words" | sort | xargs)
done < <(sed -nE 's/^dvor_folder\(([a-z]+) ?(.*)\)$/\1 \2/p' CMakeLists.txt)
for dir in */; do
  dir=${dir%/}
  if [[ ! -v uses[$dir] ]]; then
    echo "layers: src/$dir has no library; add dvor_folder($dir ...) to src/CMakeLists.txt" >&2
    status=1
    continue
  fi
  included=$(grep -rhoE '^#include "[a-z]+/' "$dir" | sed -E 's/^#include "([a-z]+)\//\1/' |
    grep -vx "$dir" | sort -u | xargs || true)
  if [[ ${uses[$dir]} != "$included" ]]; then
    echo "layers: dvor_$dir links \"${uses[$dir]}\", but src/$dir/ includes \"$included\"" >&2
    status=1
  fi
done
# The core never reaches a terminal or UI header, whatever the folder is called.
if grep -rnE '^#include <(ncurses|curses|term)\.h>' text model calc files reports bim; then
  echo "layers: the core includes a terminal header" >&2
  status=1
fi
exit $status
