<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>school</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2_mixer (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Marklo — the results collector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, two of them shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sum 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>its first two lines hold a NUL byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first two lines do not end within its first %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
