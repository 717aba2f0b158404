# Sourced by the benches that start the program: a virtual X server of their
# own under "$work", and for the start-up and idle-memory benches a 1,000-file
# folder beside it.

# Starts Xvfb on a display it picks itself. Sets xvfb_pid and display.
# (xvfb-run would do the same, but it runs its command through a shell that
# drops exported bash functions.)
start_own_display() {
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; return 1; }
  display=":$(tr -d '[:space:]' <"$work/display")"
}

start_folder_display() {
  mkdir -p "$work/home" "$work/config/quorin" "$work/folder"
  # Agreed terms: a fresh data folder would open on them and time the wrong window.
  echo "agreement_accepted = 4" >"$work/config/quorin/config.ini"
  for i in $(seq -w 1 1000); do : >"$work/folder/file-$i.txt"; done
  start_own_display
}
