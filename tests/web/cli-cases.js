// Command lines run through the native program and through gaspipe-cli.js.
// Each case names its arguments; `stdin` is fed to the program, `files` are
// written into its working folder first, `produces` are files it must write
// there, compared byte for byte.
"use strict";

const networks = require("./network-samples.js");

const sections = [
  "category,material,loss,pressure,flow,density,length,velocity,diameter,velocity_pressure",
  "0,0,,,,,,,,",
  "1,1,,,2000,,120,1,,",
  "3,0,,0.4,5000,,,1,,0.6",
  "2,1,,,1e9,,,,,",
  ",,,,,,,,,",
  "9,0,,,,,,,,",
  "0,0,abc,,,0.68,,1,80,",
  "3,1,0.15,0,800,,,1,0,",
].join("\r\n") + "\r\n";

const evalCases = [
  ["eval: friction formula", ["eval", "1/((1.82*lg(%1)-1.64)^2)", "100000"]],
  ["eval: exact digits", ["eval", "--exact", "1/((1.82*lg(%1)-1.64)^2)", "100000"]],
  ["eval: decimal text argument", ["eval", "%1*2", "1,5"]],
  ["eval: cyrillic argument", ["eval", "%1+1", "12мм"]],
  ["eval: fifteen digits", ["eval", "0.1+0.2"]],
  ["eval: rounding and parts", ["eval", "round(2.5)+round(-3.5)*10+frac(-7.3)+trunc(1e15/3)"]],
  ["eval: exact quotient", ["eval", "--exact", "ln(10)/ln(2)"]],
  ["eval: large and small numbers", ["eval", "1e15/7+1e-7/3"]],
  ["eval: powers and pi", ["eval", "--exact", "(0.101325/(0.325*162*pi^2))*10^0"]],
  ["eval: syntax error", ["eval", "2+*3"]],
  ["eval: calculation error", ["eval", "sqrt(-1)"]],
  ["eval: division by zero", ["eval", "1/0"]],
  ["eval: overflow", ["eval", "1e300*1e300"]],
  ["eval: missing argument", ["eval", "%1"]],
  ["eval: cyrillic name", ["eval", "пи+1"]],
  ["eval: no formula", ["eval"]],
  ["eval: unknown option", ["eval", "--bogus", "1"]],
];

const calcCases = [
  ["calc: defaults readable", ["calc", "--category", "0", "--material", "0"]],
  ["calc: defaults json", ["calc", "--category", "0", "--material", "0", "--json"]],
  ["calc: nothing chosen", ["calc", "--json"]],
  ["calc: distribution polyethylene", ["calc", "--category", "1", "--material", "1", "--flow", "2000", "--json"]],
  ["calc: service pipes", ["calc", "--category", "2", "--material", "0", "--length", "12.5", "--density", "0.8"]],
  ["calc: medium and high pressure", ["calc", "--category", "3", "--material", "0", "--pressure", "0.6", "--json"]],
  ["calc: zero pressure", ["calc", "--category", "3", "--material", "1", "--pressure", "0", "--json"]],
  ["calc: polyethylene beyond the series", ["calc", "--category", "0", "--material", "1", "--flow", "1e9", "--json"]],
  ["calc: rejected text is put back", ["calc", "--category", "0", "--material", "0", "--flow", "12a", "--json"]],
  ["calc: velocity page", ["calc", "--category", "0", "--material", "0", "--velocity", "--json"]],
  ["calc: given diameter readable", ["calc", "--category", "1", "--material", "0", "--diameter", "80"]],
  ["calc: medium pressure velocity", ["calc", "--category", "3", "--material", "1", "--diameter", "100",
                                      "--velocity-pressure", "0.3", "--json"]],
  ["calc: zero diameter", ["calc", "--category", "0", "--material", "0", "--diameter", "0", "--json"]],
  ["calc: code method", ["calc", "--category", "0", "--material", "0", "--velocity", "--method", "code", "--json"]],
  ["calc: code method with its trail", ["calc", "--category", "3", "--material", "1", "--diameter", "50",
                                        "--method", "code", "--trail", "--json"]],
  ["calc: trail readable", ["calc", "--category", "2", "--material", "0", "--length", "0", "--trail"]],
  ["calc: unknown method", ["calc", "--method", "sp"]],
  ["calc: category out of range", ["calc", "--category", "4"]],
  ["calc: missing value", ["calc", "--category"]],
  ["calc: unknown option", ["calc", "--bogus"]],
];

const reportCases = [
  {name: "calc: report", args: ["calc", "--category", "1", "--material", "1", "--report", "--json"],
   produces: ["Отчет.doc"]},
  {name: "calc: report with velocity page", args: ["calc", "--category", "3", "--material", "0", "--diameter", "150",
                                                   "--report"], produces: ["Отчет.doc"]},
  {name: "calc: report with the trail", args: ["calc", "--category", "0", "--material", "1", "--velocity", "--method",
                                               "code", "--trail", "--report"], produces: ["Отчет.doc"]},
];

const batchCases = [
  {name: "batch: json lines", args: ["batch", "sections.csv"], files: {"sections.csv": sections}},
  {name: "batch: csv table", args: ["batch", "--csv", "sections.csv"], files: {"sections.csv": sections}},
  {name: "batch: standard input", args: ["batch", "-"], stdin: "category,material,flow\n0,1,300\n3,0,\"1,5\"\n"},
  {name: "batch: methods with the trail", args: ["batch", "--trail", "-"],
   stdin: "category,material,method,flow\n0,0,code,\n0,1,program,2\n3,1,code,\n1,0,sp,\n"},
  {name: "batch: unknown column", args: ["batch", "-"], stdin: "category,colour\n0,red\n"},
  {name: "batch: quote left open", args: ["batch", "-"], stdin: "category,flow\n0,\"12\n1,3\n"},
  {name: "batch: no header", args: ["batch", "-"], stdin: ""},
  {name: "batch: bytes that are not UTF-8", args: ["batch", "-"],
   stdin: Buffer.concat([Buffer.from("category,flow\n0,"), Buffer.from([0xff, 0xfe, 0x31]), Buffer.from("\n")])},
  {name: "batch: missing file", args: ["batch", "nowhere.csv"]},
  {name: "batch: no file named", args: ["batch"]},
];

const treeFile = JSON.stringify(networks.tree);
const networkCases = [
  {name: "network: tree sized, json", args: ["network", "tree.json", "--size", "--json"], files: {"tree.json": treeFile}},
  {name: "network: tree sized with the trail", args: ["network", "tree.json", "--trail"], files: {"tree.json": treeFile}},
  {name: "network: tree as csv", args: ["network", "--csv", "-"], stdin: treeFile},
  {name: "network: code method", args: ["network", "tree.json", "--method", "code", "--json"],
   files: {"tree.json": treeFile}},
  {name: "network: looped grid checked", args: ["network", "grid.json", "--check", "--json"],
   files: {"grid.json": JSON.stringify(networks.grid(6))}},
  {name: "network: medium pressure streets", args: ["network", "streets.json", "--json"],
   files: {"streets.json": JSON.stringify(networks.streets(40))}},
  {name: "network: loop named when sizing", args: ["network", "loop.json", "--size"],
   files: {"loop.json": JSON.stringify(networks.withLoop)}},
  {name: "network: report", args: ["network", "tree.json", "--report", "--trail"], files: {"tree.json": treeFile},
   produces: ["Отчет по сети.doc"]},
  {name: "network: missing file", args: ["network", "nowhere.json"]},
];

const helpCases = [
  ["help: overview", ["--help"]],
  ["help: short option", ["-h"]],
  ["help: subcommand", ["help", "calc"]],
  ["help: batch", ["help", "batch"]],
  ["help: network", ["help", "network"]],
  ["help: unknown subcommand", ["help", "nope"]],
  ["help: unknown option", ["--nope"]],
  ["version", ["--version"]],
];

const fromPairs = (pairs) => pairs.map(([name, args]) => ({name, args}));

module.exports = [
  ...fromPairs(evalCases),
  ...fromPairs(calcCases),
  ...reportCases,
  ...batchCases,
  ...networkCases,
  ...fromPairs(helpCases),
];
