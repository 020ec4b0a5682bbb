// How the tests and the measurements start Debian's Chromium: headless, with a profile of their own,
// and without the background services that would try to reach the network.
export const CHROMIUM = process.env.CHROMIUM ?? "/usr/bin/chromium";

export const DRAPEAUX_CHROMIUM = [
  "--no-sandbox",
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
