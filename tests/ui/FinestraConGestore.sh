#!/usr/bin/env bash
# The main window under a real window manager (openbox, with a 32-pixel desktop panel at the
# bottom of the screen) on a laptop's 1366 x 768 screen and on a 1600 x 1000 one, with fresh
# settings: once shown, its frame, title bar included, lies inside the screen's work area.
#
#   FinestraConGestore.sh VILMOR SLAB_FOLDER
#
# Exit 77 (skipped) when the display tools are missing. A failure says why in its first line,
# followed by the output of the server and window manager that did not come up.
set -u
vilmor=$1 campione=$2
for p in Xvfb openbox xprop xwininfo; do
  command -v "$p" >/dev/null || { echo "manca $p"; exit 77; }
done
lavoro=$(mktemp -d)
xv="" ob="" app=""
# Ends what this run started and waits for it, so that the next start never meets a server of
# ours still going away; a process that ignores the end for 10 s is killed.
ferma() {
  local p
  for p in $app $ob $xv; do kill "$p" 2>/dev/null; done
  for p in $app $ob $xv; do
    for i in $(seq 1 100); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$p" 2>/dev/null
    wait "$p" 2>/dev/null
  done
  app="" ob="" xv=""
}
trap 'ferma; rm -rf "$lavoro"' EXIT
cat >"$lavoro/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>32</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF

# The numbers of a property, blank separated.
numeri() { sed -e 's/^[^=]*= *//' -e 's/,/ /g'; }

# Waits up to 30 s for a command to succeed while process $1 lives.
attendi() {
  local pid=$1; shift
  for i in $(seq 1 300); do
    "$@" >/dev/null 2>&1 && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
ha_area() { xprop -root _NET_WORKAREA | grep -q '='; }
# The display's socket is held by our own server: no other run's server answers in its place.
server_nostro() {
  local i
  for i in $(awk -v s="/tmp/.X11-unix/X${DISPLAY#:}" '$8 == s {print $7}' /proc/net/unix); do
    ls -l "/proc/$xv/fd" 2>/dev/null | grep -q "socket:\[$i\]" && return 0
  done
  return 1
}
# Last line of a log, for a one-line reason.
ultima() { local r; r=$(grep -v '^[[:space:]]*$' "$1" 2>/dev/null | tail -n 1); echo "${r:-nessun messaggio}"; }

# Starts a server and openbox on it, each with its output kept; sets `perche` when it fails.
# The server never resets when its last client leaves (-noreset): a reset between the probe's
# xprop and openbox's connection made openbox fail on a display that had just answered.
avvia() {
  local schermo=$1 tentativo=$2
  : >"$lavoro/display"
  Xvfb -displayfd 3 -noreset -screen 0 "${schermo}x24" -nolisten tcp 3>"$lavoro/display" \
    >"$lavoro/xvfb.$tentativo.log" 2>&1 & xv=$!
  if ! attendi "$xv" grep -q '[0-9]' "$lavoro/display"; then
    perche="il server X non parte: $(ultima "$lavoro/xvfb.$tentativo.log")"
    return 1
  fi
  export DISPLAY=":$(tr -dc '0-9' <"$lavoro/display")"
  if ! attendi "$xv" xprop -root || ! server_nostro; then
    perche="il server X su $DISPLAY non risponde, o non è il nostro: $(ultima "$lavoro/xvfb.$tentativo.log")"
    return 1
  fi
  openbox --config-file "$lavoro/rc.xml" >"$lavoro/openbox.$tentativo.log" 2>&1 & ob=$!
  if ! attendi "$ob" ha_area; then
    perche="il gestore delle finestre non parte su $DISPLAY: $(ultima "$lavoro/openbox.$tentativo.log")"
    return 1
  fi
}

esito=0
for schermo in 1366x768 1600x1000; do
  # A start that fails is tried again, each time on a fresh server, before the run fails.
  partito=0
  for tentativo in 1 2 3; do
    perche=""
    if avvia "$schermo" "$tentativo"; then partito=1; break; fi
    ferma
  done
  if [ "$partito" = 0 ]; then
    echo "$schermo: $perche (3 tentativi)"
    # The whole output, where it says more than that line.
    for f in "$lavoro/xvfb.3.log" "$lavoro/openbox.3.log"; do
      [ "$(grep -c . "$f" 2>/dev/null)" -gt 1 ] && { echo "--- $(basename "$f"):"; cat "$f"; }
    done
    esito=1
    continue
  fi
  rm -rf "$lavoro/soletta" "$lavoro/config"
  mkdir -p "$lavoro/soletta" "$lavoro/config"
  cp "$campione"/* "$lavoro/soletta/"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$lavoro/config" "$vilmor" "$lavoro/soletta/SOL1.QVR" >"$lavoro/vilmor.log" 2>&1 & app=$!
  finestra=""
  for i in $(seq 1 300); do
    finestra=$(xwininfo -root -tree 2>/dev/null | awk '/"MERANTO/ {print $1; exit}')
    [ -n "$finestra" ] && xprop -id "$finestra" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$finestra" ] || ! xprop -id "$finestra" _NET_FRAME_EXTENTS | grep -q '='; then
    echo "$schermo: la finestra non compare, o senza cornice: $(ultima "$lavoro/vilmor.log")"
    esito=1
    ferma
    continue
  fi
  # Settled: the same place for a whole second (the window is placed again once the manager
  # reports its frame, later on a busy machine), waiting up to 20 s.
  prima="" uguali=0
  for i in $(seq 1 100); do
    ora=$(xwininfo -id "$finestra" | grep -E 'Absolute|Width|Height' | tr -s ' ')
    if [ "$ora" = "$prima" ]; then uguali=$((uguali + 1)); else uguali=0; fi
    [ "$uguali" -ge 5 ] && break
    prima=$ora
    sleep 0.2
  done
  read -r ax ay aw ah _ < <(xprop -root _NET_WORKAREA | numeri)
  read -r bs bd ba bb < <(xprop -id "$finestra" _NET_FRAME_EXTENTS | numeri)
  x=$(xwininfo -id "$finestra" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$finestra" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$finestra" | awk '/Width/ {print $2}')
  h=$(xwininfo -id "$finestra" | awk '/Height/ {print $2}')
  fx=$((x - bs)) fy=$((y - ba)) fw=$((w + bs + bd)) fh=$((h + ba + bb))
  echo "$schermo: area $ax,$ay ${aw}x$ah; cornice $fx,$fy ${fw}x$fh"
  if [ "$fx" -lt "$ax" ] || [ "$fy" -lt "$ay" ] || [ $((fx + fw)) -gt $((ax + aw)) ] || [ $((fy + fh)) -gt $((ay + ah)) ]; then
    echo "$schermo: la cornice esce dall'area di lavoro"
    esito=1
  fi
  ferma
done
exit $esito
