// The page's speed goals, of `make bench`'s kind: what web-test.mjs measures while it plays
// is checked against them only in its bench mode (`make web-bench`). `make web-test` checks
// that the page works, and a busy machine misses speed goals with nothing wrong in the page.
export const Goals = [
  { name: "web_first_picture_s", limit: 1.0 },
  { name: "web_page_files_mb", limit: 1.5 },
  { name: "web_idle_page_core_percent", limit: 3.0 },
  { name: "web_reload_first_picture_s", limit: 1.5 },
];

// One line a goal: checking, `goal NAME MEASURED LIMIT ok|MISSED`; otherwise what was
// measured, for information. Returns the failures: the goals missed when checking, else none.
export function reportGoals(measured, checking) {
  const failures = [];
  for (const goal of Goals) {
    const value = measured[goal.name];
    const shown = value === undefined ? "none" : Number(value.toPrecision(4));
    if (!checking) {
      console.log(`measured ${goal.name} ${shown} (goal under ${goal.limit}: make web-bench checks it)`);
      continue;
    }
    const ok = value !== undefined && value < goal.limit;
    console.log(`goal ${goal.name} ${shown} ${goal.limit} ${ok ? "ok" : "MISSED"}`);
    if (!ok) failures.push(`goal ${goal.name} missed`);
  }
  return failures;
}
