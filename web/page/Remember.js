// The page's choices kept over visits (little hands, sound, switch play), in the browser's
// local storage where it keeps any.
export function remembered(mark) {
  try {
    return localStorage.getItem(mark);
  } catch (error) {
    return null; // a browser that keeps nothing for the page
  }
}

export function remember(mark, value) {
  try {
    localStorage.setItem(mark, value);
  } catch (error) {
    // Not kept for the next visit; this game still plays that way.
  }
}
