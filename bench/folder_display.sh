# Sourced by the start-up and idle-memory benches: a 1,000-file folder and a
# virtual X server of its own under "$work". Sets xvfb_pid and display.
start_folder_display() {
  mkdir -p "$work/home" "$work/config/quorin" "$work/folder"
  # Agreed terms: a fresh data folder would open on them and time the wrong window.
  echo "agreement_accepted = 4" >"$work/config/quorin/config.ini"
  for i in $(seq -w 1 1000); do : >"$work/folder/file-$i.txt"; done
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 1 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  display=":$(tr -d '[:space:]' <"$work/display")"
}
