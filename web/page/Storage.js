// The game's folder in the browser's storage (IndexedDB). It is loaded before the game
// starts; the game's rewrites write it back as they finish (their folder sync), and the page
// writes it back after a deletion, an import, and at the end of a game. Pictures the game
// saves are offered as downloads the moment they are whole.
import { page } from "./Page.js";
import { stand } from "./Sign.js";
import { offerPicture } from "./Pictures.js";

let storedRoot = null;
let storedMount = null;
let storageWorks = false;
let keeping = null;
let keepAgain = false;
let gameFolder = null;
let picturesFolder = null;
let syncWithBrowser = null;

// A game plays in `game` (where imports go) and saves its pictures in `pictures`.
export function useFolders(game, pictures) {
  gameFolder = game;
  picturesFolder = pictures;
}
export const currentGameFolder = () => gameFolder;

// The file system answers a write-back when its transaction completes or a request in it
// fails, but not when the browser aborts the transaction at its commit, as it does when
// the storage is full: that write-back, and every one queued after it, would wait forever.
function answerEveryWriteBack(IDBFS) {
  const reconcile = IDBFS.reconcile;
  IDBFS.reconcile = function (source, target, callback) {
    let answered = false;
    const answer = function (error) {
      if (answered) return;
      answered = true;
      callback(error);
    };
    const database = source.type === "remote" ? source.db : target.db;
    database.transaction = function () {
      const transaction = IDBDatabase.prototype.transaction.apply(this, arguments);
      transaction.addEventListener("abort", () =>
        answer(transaction.error || new DOMException("The write was given up", "AbortError")));
      return transaction;
    };
    try {
      reconcile.call(this, source, target, answer);
    } catch (error) {
      answer(error);
    } finally {
      delete database.transaction;
    }
  };
  // The game's syncs (fsync) join the page's one queue of write-backs. (This emscripten's
  // fsync tells the game its sync succeeded even when it failed. That loses nothing: a
  // write-back is one transaction, so the store keeps the folder as it was before, imports
  // and all, and the page says the latest changes last only while the page is open.)
  syncWithBrowser = IDBFS.syncfs;
  IDBFS.syncfs = function (mount, populate, callback) {
    if (populate || mount !== storedMount) return syncWithBrowser(mount, populate, callback);
    keepStorage().then(callback);
  };
}

// Resolves to null or the browser's error.
function syncStorage(populate) {
  return new Promise(function (resolve) {
    try {
      syncWithBrowser(storedMount, populate, (error) => resolve(error || null));
    } catch (error) {
      resolve(error);
    }
  });
}

export function storageCause(error) {
  if (error.name === "QuotaExceededError") return "the browser's storage for this page is full";
  return `the browser did not keep the game's files (${error.name || error})`;
}

function storageTrouble(error) {
  if (!error) return "";
  const cause = storageCause(error);
  return `${cause[0].toUpperCase()}${cause.slice(1)}: the latest changes last only while the page is open.`;
}

// --- Start afresh: the page starts again, and before its game starts the stored folder
// is emptied, to be filled from the shipped data as on a first visit. (The running game's
// files are left alone until then.) ---
const AfreshMark = "garmentia-start-afresh";
export function startAfresh() {
  sessionStorage.setItem(AfreshMark, "1");
  location.reload();
}

function emptyFolder(folder) {
  const FS = Module.FS;
  for (const name of FS.readdir(folder)) {
    if (name === "." || name === "..") continue;
    const path = `${folder}/${name}`;
    if (FS.isDir(FS.stat(path).mode)) {
      emptyFolder(path);
      FS.rmdir(path);
    } else {
      FS.unlink(path);
    }
  }
}

page.openStorage = async function (root) {
  const FS = Module.FS;
  storedRoot = root;
  FS.mkdir(root);
  answerEveryWriteBack(FS.filesystems.IDBFS);
  storedMount = FS.mount(FS.filesystems.IDBFS, {}, root).mount;
  storageWorks = !(await syncStorage(true));
  if (!storageWorks) stand("storage", "This browser keeps no files for the page: they last while it is open.");
  if (sessionStorage.getItem(AfreshMark)) {
    sessionStorage.removeItem(AfreshMark);
    emptyFolder(root);
    await keepStorage();
  }
  watchFiles();
};

// One write-back at a time; asked for meanwhile, one more follows. Resolves to null once the
// browser kept the folder as it is now, or to the browser's error; until the browser keeps
// it, the page says why not.
export function keepStorage() {
  if (!storageWorks) return Promise.resolve(null);
  if (keeping) {
    keepAgain = true;
    return keeping;
  }
  keeping = (async function () {
    let error = null;
    do {
      keepAgain = false;
      error = await syncStorage(false);
    } while (keepAgain);
    keeping = null;
    stand("storage", storageTrouble(error));
    return error;
  })();
  return keeping;
}
page.keepStorage = keepStorage;

function watchFiles() {
  const FS = Module.FS;
  const rename = FS.rename, unlink = FS.unlink;
  // A picture is written beside its name and renamed to it only once whole (this file
  // system has no hard links), so the rename is the moment it is there to offer.
  FS.rename = function (from, to) {
    const result = rename.apply(this, arguments);
    const path = String(to);
    if (picturesFolder && path.startsWith(picturesFolder + "/"))
      Promise.resolve().then(() => offerPicture(path));
    return result;
  };
  FS.unlink = function (path) {
    const where = String(path).startsWith("/") ? String(path) : `${FS.cwd()}/${path}`;
    const result = unlink.apply(this, arguments);
    if (storedRoot && where.startsWith(storedRoot + "/")) keepStorage();
    return result;
  };
}
