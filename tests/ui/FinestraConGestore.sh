#!/usr/bin/env bash
# The main window under a real window manager (openbox, with a 32-pixel desktop panel at the
# bottom of the screen) on a laptop's 1366 x 768 screen and on a 1600 x 1000 one, with fresh
# settings: once shown, its frame, title bar included, lies inside the screen's work area.
#
#   FinestraConGestore.sh VILMOR SLAB_FOLDER
#
# Exit 77 (skipped) when the display tools are missing.
set -u
vilmor=$1 campione=$2
for p in Xvfb openbox xprop xwininfo; do
  command -v "$p" >/dev/null || { echo "manca $p"; exit 77; }
done
lavoro=$(mktemp -d)
xv="" ob="" app=""
ferma() {
  for p in $app $ob $xv; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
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

# Waits up to 30 s for a command to succeed.
attendi() {
  for i in $(seq 1 300); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
ha_area() { xprop -root _NET_WORKAREA | grep -q '='; }

esito=0
for schermo in 1366x768 1600x1000; do
  # The server picks a display nobody uses and tells which; on a busy machine it, and the
  # window manager after it, may take seconds to come up.
  : >"$lavoro/display"
  Xvfb -displayfd 3 -screen 0 "${schermo}x24" -nolisten tcp 3>"$lavoro/display" >/dev/null 2>&1 & xv=$!
  attendi grep -q '[0-9]' "$lavoro/display"
  export DISPLAY=":$(tr -dc '0-9' <"$lavoro/display")"
  if [ "$DISPLAY" = ":" ] || ! attendi xprop -root; then
    echo "$schermo: il server X non parte"
    esito=1
    ferma
    continue
  fi
  openbox --config-file "$lavoro/rc.xml" >/dev/null 2>&1 & ob=$!
  if ! attendi ha_area; then
    echo "$schermo: il gestore delle finestre non parte"
    esito=1
    ferma
    continue
  fi
  rm -rf "$lavoro/soletta" "$lavoro/config"
  mkdir -p "$lavoro/soletta" "$lavoro/config"
  cp "$campione"/* "$lavoro/soletta/"
  QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$lavoro/config" "$vilmor" "$lavoro/soletta/SOL1.QVR" >/dev/null 2>&1 & app=$!
  finestra=""
  for i in $(seq 1 300); do
    finestra=$(xwininfo -root -tree 2>/dev/null | awk '/"MERANTO/ {print $1; exit}')
    [ -n "$finestra" ] && xprop -id "$finestra" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
    sleep 0.1
  done
  if [ -z "$finestra" ] || ! xprop -id "$finestra" _NET_FRAME_EXTENTS | grep -q '='; then
    echo "$schermo: la finestra non compare, o senza cornice"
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
