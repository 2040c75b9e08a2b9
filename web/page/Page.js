// What the game and the page's test see of the page: Module.garmentia, the object the game's
// calls into the page go to (the EM_JS calls of src/platform/web). Each part of the page adds
// the calls of its own job to it: web/page/StartUp.js lists them.
export const page = {
  firstPictureMs: null,
  loudestSample: 0, // of everything played so far (the test asks whether tones sounded)
  exitStatus: null,
  gamesStarted: 0,
  gameFolder: null, // where the game plays (and imports go)
  largestImportBytes: 0, // the game reads no larger file
};

export const canvas = document.getElementById("screen");
export const control = (id) => document.getElementById(id);
