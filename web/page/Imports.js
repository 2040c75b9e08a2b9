// Imports: drawing files from the device ("Import drawing", or dropped on the page) into the
// game's folder, which the game merges as it does (at the first load of their kind in a
// game). The names and the size limit are the game's own.
import { page, control } from "./Page.js";
import { say } from "./Sign.js";
import { currentGameFolder, keepStorage, storageCause } from "./Storage.js";

function importNameOf(file) {
  const bytes = Module.lengthBytesUTF8(file.name) + 1;
  const name = Module._malloc(bytes);
  Module.stringToUTF8(file.name, name, bytes);
  const found = Module.UTF8ToString(Module._GarmentiaImportFileName(name));
  Module._free(name);
  return found;
}

// An import the game would not read is refused here, and so is one the browser could not
// keep: left in the folder, it would fail every later write-back with it.
function refusalOf(file, name) {
  if (!name) return "Not a drawing to import";
  if (file.size > page.largestImportBytes)
    return `Too large to import (over ${page.largestImportBytes / 1048576} MiB)`;
  return "";
}

async function placeImport(file, name) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const folder = currentGameFolder();
  // One entry a name: the game takes names without regard to letter case.
  for (const entry of Module.FS.readdir(folder)) {
    if (entry.toUpperCase() === name) Module.FS.unlink(`${folder}/${entry}`);
  }
  Module.FS.writeFile(`${folder}/${name}`, bytes);
}

async function importFiles(files) {
  if (!currentGameFolder()) return;
  const taken = [], refused = new Map(); // refusal: file names
  const refuse = (why, name) => refused.set(why, [...(refused.get(why) || []), name]);
  for (const file of files) {
    const name = importNameOf(file);
    const refusal = refusalOf(file, name);
    if (refusal) refuse(refusal, file.name);
    else {
      await placeImport(file, name);
      taken.push(name);
    }
  }
  const error = taken.length ? await keepStorage() : null;
  if (error) {
    for (const name of taken.splice(0)) {
      const path = `${currentGameFolder()}/${name}`;
      // (unless a game has merged it meanwhile)
      if (Module.FS.analyzePath(path).exists) Module.FS.unlink(path);
      refuse(`Not imported, as ${storageCause(error)}`, name);
    }
  }
  const said = [];
  if (taken.length) said.push(`Imported ${taken.join(", ")}`);
  refused.forEach((names, why) => said.push(`${why}: ${names.join(", ")}`));
  say(said.join(". "));
}

const importFile = control("import-file");
control("import").addEventListener("click", () => importFile.click());
importFile.addEventListener("change", function () {
  importFiles([...importFile.files]);
  importFile.value = "";
});

const carriesFiles = (event) => event.dataTransfer && [...event.dataTransfer.types].includes("Files");
document.addEventListener("dragover", function (event) {
  if (!carriesFiles(event)) return;
  event.preventDefault();
  event.dataTransfer.dropEffect = "copy";
  document.body.classList.add("dropping");
});
document.addEventListener("dragleave", () => document.body.classList.remove("dropping"));
document.addEventListener("drop", function (event) {
  document.body.classList.remove("dropping");
  if (!carriesFiles(event)) return;
  event.preventDefault();
  importFiles([...event.dataTransfer.files]);
});
