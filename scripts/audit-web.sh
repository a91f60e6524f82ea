#!/bin/sh
# Audits the built site (not part of the tests): Lighthouse 12.2.3 (tools/audit, pinned by its
# package-lock.json, installed there by npm ci on first use) with Debian's chromium, and axe-core
# in the page at a phone's sizes, in a dialog and in German. Prints the scores and the violations;
# --json DIR keeps Lighthouse's reports there.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
keep=
if [ "${1:-}" = --json ]; then keep=$2; mkdir -p "$keep"; fi
command -v chromium >/dev/null 2>&1 || { echo "pelmora: chromium is missing (package chromium)" >&2; exit 1; }
command -v npm >/dev/null 2>&1 || { echo "pelmora: npm is missing (package npm)" >&2; exit 1; }
"$top/scripts/web.sh" --build-only >/dev/null
if [ ! -f "$top/tools/audit/node_modules/lighthouse/package.json" ]; then
  (cd "$top/tools/audit" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
fi
work=$(mktemp -d)
port=$((8700 + $$ % 200))
python3 "$top/scripts/serve_web.py" "$top/build-web/site" "$port" >"$work/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$work"' EXIT INT TERM
sleep 1
url="http://127.0.0.1:$port/"
export CHROME_PATH=$(command -v chromium)
for form in mobile desktop; do
  preset=
  [ $form = desktop ] && preset=--preset=desktop
  node "$top/tools/audit/node_modules/lighthouse/cli/index.js" "$url" $preset --quiet \
    --chrome-flags="--headless=new --no-sandbox --lang=en-US" \
    --only-categories=performance,accessibility,best-practices,seo \
    --output=json --output-path="$work/$form.json"
  [ -n "$keep" ] && cp "$work/$form.json" "$keep/lighthouse-$form.json"
  node -e '
    const r = require(process.argv[1]);
    const c = r.categories;
    console.log(process.argv[2] + ": " + Object.keys(c).map((k) => c[k].title + " " + Math.round(c[k].score * 100)).join(", "));
    for (const k of Object.keys(c)) for (const a of c[k].auditRefs) {
      const audit = r.audits[a.id];
      if (a.weight > 0 && audit.score !== null && audit.score < 1) console.log("  " + c[k].title + ": " + audit.title + " (" + audit.score + ")");
    }' "$work/$form.json" "Lighthouse $form"
done
python3 "$top/tools/audit/axe_check.py" "$url" "$top/tools/audit/node_modules/axe-core/axe.min.js"
