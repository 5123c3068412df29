#!/usr/bin/env python3
"""Writes report_template.htm: the report document as a word processor saves
it, in Windows-1251 with CR LF line ends and no line break after the last
line. The placeholders [1] ... [18] are filled by the report run.

Run from any directory: python3 resources/make_report_template.py [OUTPUT]
(OUTPUT defaults to report_template.htm beside this script).
"""
import pathlib
import sys

NBSP40 = "&nbsp;" * 40
EMPTY_PARAGRAPH = "<p class=MsoNormal><o:p>&nbsp;</o:p></p>\n\n"

TEMPLATE = """<html xmlns:o="urn:schemas-microsoft-com:office:office"
xmlns:w="urn:schemas-microsoft-com:office:word"
xmlns="http://www.w3.org/TR/REC-html40">

<head>
<meta http-equiv=Content-Type content="text/html; charset=windows-1251">
<meta name=ProgId content=Word.Document>
<meta name=Generator content="Microsoft Word 10">
<meta name=Originator content="Microsoft Word 10">
<link rel=File-List href="Шаблон1.files/filelist.xml">
<title>[1] [2] [3] [4] [5] [6] [7] [8] [9] [10] [11] [12] [13]</title>
<!--[if gte mso 9]><xml>
 <o:DocumentProperties>
  <o:Author>Ворнекс</o:Author>
  <o:LastAuthor>Ворнекс</o:LastAuthor>
  <o:Revision>37</o:Revision>
  <o:TotalTime>19</o:TotalTime>
  <o:Created>2007-11-24T16:27:00Z</o:Created>
  <o:LastSaved>2007-11-28T15:04:00Z</o:LastSaved>
  <o:Pages>1</o:Pages>
  <o:Words>82</o:Words>
  <o:Characters>468</o:Characters>
  <o:Company>Ворнекс</o:Company>
  <o:Lines>3</o:Lines>
  <o:Paragraphs>1</o:Paragraphs>
  <o:CharactersWithSpaces>549</o:CharactersWithSpaces>
  <o:Version>10.2625</o:Version>
 </o:DocumentProperties>
</xml><![endif]--><!--[if gte mso 9]><xml>
 <w:WordDocument>
  <w:View>Print</w:View>
  <w:Zoom>BestFit</w:Zoom>
  <w:SpellingState>Clean</w:SpellingState>
  <w:GrammarState>Clean</w:GrammarState>
  <w:Compatibility>
   <w:BreakWrappedTables/>
   <w:SnapToGridInCell/>
   <w:WrapTextWithPunct/>
   <w:UseAsianBreakRules/>
  </w:Compatibility>
  <w:BrowserLevel>MicrosoftInternetExplorer4</w:BrowserLevel>
 </w:WordDocument>
</xml><![endif]-->
<style>
<!--
 /* Style Definitions */
 p.MsoNormal, li.MsoNormal, div.MsoNormal
	{mso-style-parent:"";
	margin:0cm;
	margin-bottom:.0001pt;
	mso-pagination:widow-orphan;
	font-size:12.0pt;
	font-family:"Times New Roman";
	mso-fareast-font-family:"Times New Roman";}
span.GramE
	{mso-style-name:"";
	mso-gram-e:yes;}
@page Section1
	{size:595.3pt 841.9pt;
	margin:2.0cm 42.5pt 2.0cm 3.0cm;
	mso-header-margin:35.4pt;
	mso-footer-margin:35.4pt;
	mso-paper-source:0;}
div.Section1
	{page:Section1;}
-->
</style>
<!--[if gte mso 10]>
<style>
 /* Style Definitions */
 table.MsoNormalTable
	{mso-style-name:"Обычная таблица";
	mso-tstyle-rowband-size:0;
	mso-tstyle-colband-size:0;
	mso-style-noshow:yes;
	mso-style-parent:"";
	mso-padding-alt:0cm 5.4pt 0cm 5.4pt;
	mso-para-margin:0cm;
	mso-para-margin-bottom:.0001pt;
	mso-pagination:widow-orphan;
	font-size:10.0pt;
	font-family:"Times New Roman";
	mso-ansi-language:#0400;
	mso-fareast-language:#0400;
	mso-bidi-language:#0400;}
</style>
<![endif]-->
</head>

<body lang=RU style='tab-interval:35.4pt'>

<div class=Section1>

<p class=MsoNormal>Гидравлический расчет подводящего газопровода выполнен в
соответствии <span class=GramE>с</span> </p>

<p class=MsoNormal><b style='mso-bidi-font-weight:normal'>СП 42-101-2003
&quot;Общие положения по проектированию и строительству газораспределительных
систем из металлических и полиэтиленовых труб&quot;</b>. </p>

<p class=MsoNormal><b><o:p>&nbsp;</o:p></b></p>

<p class=MsoNormal><b>&nbsp; Расчетные параметры: <o:p></o:p></b>
</p>

<p class=MsoNormal>Максимальный расход газа – <b style='mso-bidi-font-weight:
normal'>[1]</b> нм3/ч <o:p></o:p></p>

<p class=MsoNormal>Категория сети – «<b style='mso-bidi-font-weight:normal'>[4]</b>»<o:p></o:p></p>

<p class=MsoNormal>Материал газопровода – «<b style='mso-bidi-font-weight:normal'>[9]</b>»<o:p></o:p></p>

<p class=MsoNormal>Допустимые потери – <b style='mso-bidi-font-weight:normal'>[5]</b>
[14]<o:p></o:p></p>

<p class=MsoNormal>Допустимые удельные потери давления – <b style='mso-bidi-font-weight:
normal'>[16]</b> [17]<o:p></o:p></p>

<p class=MsoNormal>Падение давления на расчетной длине – <b style='mso-bidi-font-weight:
normal'>[6]</b> [15]<o:p></o:p></p>

<p class=MsoNormal>Расчетная длина газопровода – <b style='mso-bidi-font-weight:
normal'>[7]</b> м <o:p></o:p></p>

<p class=MsoNormal>Внутренний диаметр газопровода – <b style='mso-bidi-font-weight:
normal'>[8]</b> мм<o:p></o:p></p>

<p class=MsoNormal>Скорость газа – <b style='mso-bidi-font-weight:normal'>[11]</b>
[18]<o:p></o:p></p>

<p class=MsoNormal>&nbsp;</p>

<p class=MsoNormal><o:p>&nbsp;</o:p></p>

<p class=MsoNormal>Расчет выполнил<span style='mso-tab-count:4'>""" + NBSP40 + """ </span>
<b><span style='color:red'>[10] <o:p></o:p></span></b></p>

<p class=MsoNormal>[12]г.<o:p></o:p></p>

""" + EMPTY_PARAGRAPH * 14 + """</div>

</body>

</html>"""


def main():
    here = pathlib.Path(__file__).resolve().parent
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here / "report_template.htm"
    data = TEMPLATE.replace("\n", "\r\n").encode("cp1251")
    output.write_bytes(data)
    lines = data.count(b"\r\n") + 1
    print(f"{len(data)} bytes, {lines} lines")


if __name__ == "__main__":
    main()
