// Runs every case of cli-cases.js through the native program and through the
// WebAssembly command line under node, each in a fresh folder, and compares
// standard output, standard error, exit status and the files written, byte
// for byte.
"use strict";

const {spawnSync} = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const cases = require("./cli-cases.js");

const [nativeProgram, webProgram] = process.argv.slice(2).map((file) => file && path.resolve(file));
if (!nativeProgram || !webProgram) {
  console.error("usage: cli-matches-native.js NATIVE_GASPIPE GASPIPE_CLI_JS");
  process.exit(2);
}
if (!fs.existsSync(webProgram)) {
  console.error(`${webProgram} is missing: build it with scripts/build-web.sh`);
  process.exit(1);
}

function run(command, args, testCase) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "gaspipe-cli-"));
  for (const [name, content] of Object.entries(testCase.files || {})) {
    fs.writeFileSync(path.join(folder, name), content);
  }
  // The network's messages follow LANG: both programs are compared in English.
  const env = {...process.env, LANG: "C.UTF-8"};
  const result = spawnSync(command, args, {cwd: folder, input: testCase.stdin || "", timeout: 60000, env});
  const produced = {};
  for (const name of testCase.produces || []) {
    const file = path.join(folder, name);
    produced[name] = fs.existsSync(file) ? fs.readFileSync(file) : null;
  }
  fs.rmSync(folder, {recursive: true, force: true});
  // The report's full path names the run's own folder.
  const located = (bytes) => bytes && Buffer.from(bytes.toString("latin1").replaceAll(folder, "FOLDER"), "latin1");
  return {stdout: located(result.stdout), stderr: located(result.stderr), status: result.status, error: result.error,
          produced};
}

function firstDifference(a, b) {
  const length = Math.min(a.length, b.length);
  for (let i = 0; i < length; ++i) if (a[i] !== b[i]) return i;
  return length;
}

function describe(label, nativeBytes, webBytes) {
  const at = firstDifference(nativeBytes, webBytes);
  const around = (bytes) => JSON.stringify(bytes.subarray(Math.max(0, at - 40), at + 40).toString("utf8"));
  return `  ${label} differs at byte ${at}:\n    native: ${around(nativeBytes)}\n    web:    ${around(webBytes)}`;
}

let passed = 0;
let failed = 0;
for (const testCase of cases) {
  const native = run(nativeProgram, testCase.args, testCase);
  const web = run(process.execPath, [path.resolve(webProgram), ...testCase.args], testCase);
  const problems = [];
  if (native.error || web.error) {
    ++failed;
    console.log(`FAILED  ${testCase.name}: could not run: ${native.error || web.error}`);
    continue;
  }
  if (native.status !== web.status) problems.push(`  exit status: native ${native.status}, web ${web.status}`);
  if (!native.stdout.equals(web.stdout)) problems.push(describe("standard output", native.stdout, web.stdout));
  if (!native.stderr.equals(web.stderr)) problems.push(describe("standard error", native.stderr, web.stderr));
  for (const name of testCase.produces || []) {
    const a = native.produced[name];
    const b = web.produced[name];
    if (a === null || b === null) {
      problems.push(`  ${name}: written by native ${a !== null}, by web ${b !== null}`);
    } else if (!a.equals(b)) {
      problems.push(describe(name, a, b));
    }
  }
  if (problems.length === 0) {
    ++passed;
    console.log(`ok      ${testCase.name}`);
  } else {
    ++failed;
    console.log(`FAILED  ${testCase.name}: gaspipe ${testCase.args.join(" ")}\n${problems.join("\n")}`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
