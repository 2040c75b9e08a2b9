// A short, quiet line under the picture: news for two seconds, then what stays true (the
// browser's storage failing, stored files kept unread) until it changes.
import { page, control } from "./Page.js";

const sign = control("sign");
let signTimer = null;
const standing = new Map(); // by topic

function showStanding() {
  if (signTimer === null) sign.textContent = [...standing.values()].join(" ");
}

export function stand(topic, text) {
  if (text) standing.set(topic, text);
  else standing.delete(topic);
  showStanding();
}

export function say(text, afterwards) {
  clearTimeout(signTimer);
  sign.textContent = text;
  signTimer = setTimeout(function () {
    signTimer = null;
    showStanding();
    if (afterwards) afterwards();
  }, 2000);
}

page.noteUnreadable = (names) => stand("unreadable", names &&
  `The game cannot read the stored ${names}: kept as stored, not replaced by the shipped copy.`);
