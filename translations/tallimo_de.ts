<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation>Brüche üben in Runden mit zehn Bildaufgaben</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation>Vumo Tallimo ist ein Übungsprogramm für Brüche, gemacht für Schülerinnen und Schüler im Unterricht. Man wählt eine von fünf Übungsarten und beantwortet eine Runde mit zehn Auswahlaufgaben. Jede Aufgabe zeigt ein Bild, stellt eine Frage und bietet vier Brüche zur Auswahl. Eine richtige Antwort gibt einen Punkt; nach einer falschen zeigt das Programm die richtige Antwort, bevor die nächste Aufgabe kommt. Am Ende der Runde zeigt das Ergebnisfenster die Punktzahl.</translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation>Die fünf Übungsarten:</translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation>Im Unterricht kann die Lehrkraft die Ergebnisse aller Schülerinnen und Schüler über das lokale Netzwerk auf ihrem eigenen Computer sammeln. Ergebnisse werden nur gesendet, wenn die Schule eine Schlüsseldatei für den Klassenraum installiert hat, und nur an das Sammelprogramm der Lehrkraft im selben Netzwerk.</translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation>Installierbares Paket mit Eintrag im Anwendungsmenü, Symbol und Handbuchseiten.</translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation>Brüche erkennen: einen Bruch an einer Torte mit farbigen Stücken ablesen</translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation>Bruchteile schätzen: schätzen, welchen Teil eines Ganzen ein Bild zeigt</translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation>Brüche kürzen: einen Bruch vollständig kürzen</translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation>Brüche addieren: Brüche aus einem Bild addieren</translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation>Brüche subtrahieren: Brüche aus einem Bild subtrahieren</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>Brüche</translation>
    </message>
    <message>
        <source>maths</source>
        <translation>Mathe</translation>
    </message>
    <message>
        <source>school</source>
        <translation>Schule</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation>Wähle die beste Antwort.</translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation> Gib die Antwort vollständig gekürzt an.</translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation> Kürze die Antwort vollständig.</translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation>Welcher Teil des Bildes ist rot?</translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation>Welcher Teil des Bildes ist gelb?</translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation>Welcher Teil des Bildes ist grün?</translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation>Welcher Teil des Bildes ist lila?</translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation>Welcher Teil des Bildes ist blau?</translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation>Wie groß ist das blaue Rechteck im Vergleich zum gelben?</translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation>Welcher Teil des Bildes ist grau?</translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation>Wie viel vom Kreis wurde weggenommen?</translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation>Wie viel vom Kreis ist noch da?</translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation>Schätze, wie viel Ladung noch in der Batterie ist.</translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation>Schätze, wie viel von der Ladung schon verbraucht ist.</translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation>Welcher Teil des Bildes ist rosa?</translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation>Welcher Teil der Kugel fehlt?</translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation>Welcher Teil der Kugel ist noch da?</translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation>Welcher Bruchteil der Torte ist braun?</translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation>Welcher Bruchteil der Torte ist grün?</translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation>Welcher Bruchteil der Torte ist gelb?</translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation>Welcher Bruchteil der Torte ist rot?</translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation>Welcher Bruchteil der Torte ist hellblau?</translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation>Welcher Bruchteil der Torte ist weiß?</translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation>Welcher Bruchteil der Torte ist blau?</translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation>Welcher Bruchteil der Torte ist orange?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation>Welcher Bruchteil des Kreisdiagramms ist grün?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation>Welcher Bruchteil des Kreisdiagramms ist rot?</translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation>Kürze den Bruch vollständig.</translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation>Welcher Bruchteil der Torte ist ein einzelnes blaues Stück?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each light blue piece constitute?</source>
        <translation>Welcher Bruchteil der Torte ist ein einzelnes hellblaues Stück?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation>Welcher Bruchteil der Torte ist ein einzelnes braunes Stück?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation>Welcher Bruchteil der Torte ist ein einzelnes weißes Stück?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation>Welcher Bruchteil der Torte ist ein einzelnes orangefarbenes Stück?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation>Welcher Bruchteil der Torte ist ein einzelnes rotes Stück?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation>Welcher Bruchteil der Torte ist ein einzelnes grünes Stück?</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>braun</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grau</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>eine Ergebnismeldung</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>zu kurz für einen Nachrichtenkopf</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>größer, als eine Ergebnismeldung sein kann</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>sein Längenfeld passt nicht zu seiner Größe</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>keine Ergebnismeldung (falsche Befehlsnummer)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>sein Text ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>Decoration</name>
    <message>
        <source>Vumo Tallimo</source>
        <translation>Vumo Tallimo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Kreisdiagramm</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation>Bruchrechentrainer</translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation>Brüche üben: erkennen, schätzen, kürzen, addieren und subtrahieren</translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation>Brüche;Bruchrechnung;Bruch;Mathe;Mathematik;Rechnen;Schule;Üben;Übung;Grundschule;</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation>Brüche addieren</translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation>Bruchteile schätzen</translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation>Brüche erkennen</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Brüche kürzen</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Brüche subtrahieren</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation>Willkommen bei Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation>Vumo Tallimo ist ein Übungsprogramm für Brüche. Es zeigt dir ein Bild und eine Frage, und du wählst aus vier Antworten den richtigen Bruch. Es ist für Kinder gemacht, die lernen, was Brüche bedeuten und wie man mit ihnen rechnet – in der Schule oder zu Hause.</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>So läuft eine Runde ab</translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation>1. Wähle im ersten Fenster eine Übungsart, zum Beispiel „Brüche erkennen“, und klicke auf Start.
2. Sieh dir das Bild an und lies die Frage.
3. Klicke die Antwort an, die du für richtig hältst, und klicke dann auf „Prüfen“ oder drücke die Eingabetaste.
4. Eine richtige Antwort gibt einen Punkt, und sofort kommt die nächste Aufgabe.
5. Nach einer falschen Antwort zeigt dir das Programm die richtige Antwort. Sieh sie dir an und klicke dann auf OK oder drücke die Eingabetaste, um weiterzumachen.
6. Eine Runde hat zehn Aufgaben. Am Ende siehst du, wie viele Punkte von zehn du hast. Klicke auf „Weiter üben“ für eine neue Runde oder auf „Beenden“, um aufzuhören.</translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation>Jede Runde wählt zehn Aufgaben zufällig aus, und keine Aufgabe kommt in derselben Runde zweimal vor. So ist jede Runde ein bisschen anders.</translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation>Du willst eine Runde früher beenden? Wähle „Diese Runde beenden“ im Menü „Datei“. Du kommst zurück zum ersten Fenster, und die Runde wird nicht gewertet.</translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation>Links findest du die Themen, zu denen du mehr lesen kannst. Diese Hilfe kannst du jederzeit mit „Hilfe zu Vumo Tallimo“ im Menü „Hilfe“ öffnen, auch mitten in einer Runde; deine Runde wartet auf dich.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation>Vumo Tallimo hat fünf Übungsarten. Jede hat ihre eigene Sammlung von Aufgaben (zwischen 42 und 60), und zu jeder Aufgabe gibt es ein Bild, das dir beim Nachdenken hilft.</translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation>• Brüche erkennen
Welcher Bruchteil der Torte ist rot? Jedes Bild zeigt eine Torte, die in gleich große Stücke geteilt ist, und du nennst den Bruchteil, der eine bestimmte Farbe hat, zum Beispiel 3/4 oder 2/5. Hier fängst du am besten an.</translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation>• Brüche addieren
Das Bild zeigt zwei Brüche, die addiert werden, und du wählst ihre Summe. Manche Aufgaben haben den gleichen Nenner; bei anderen musst du die Brüche zuerst gleichnamig machen.</translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation>• Brüche subtrahieren
Das Bild zeigt, wie ein Bruch von einem anderen abgezogen wird, und du wählst, was übrig bleibt.</translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation>• Brüche kürzen
Ein vollständig gekürzter Bruch hat die kleinstmöglichen Zahlen: 4/8 ist genauso viel wie 1/2. Manche Aufgaben zeigen eine Torte und fragen nach ihrem vollständig gekürzten Bruch; bei anderen bekommst du einen Bruch zum Kürzen.</translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation>• Bruchteile schätzen
Wie viel vom Kreis ist noch da? Wie viel Ladung hat die Batterie noch? Hier sind die Teile nicht eingezeichnet. Du schätzt und wählst den Bruch, der am nächsten liegt.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation>Eine Runde hat zehn Aufgaben. Jede richtige Antwort gibt einen Punkt. Wenn du falsch antwortest, zeigt dir das Programm die richtige Antwort, bevor es weitergeht. So kannst du aus jedem Fehler lernen. Die Punkte siehst du während der Runde und noch einmal am Ende.</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Für Lehrkräfte</translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation>Das Programm speichert keine Einstellungen und schreibt keine Dateien auf den Computer. Wenn Sie die Ergebnisse Ihrer Schülerinnen und Schüler sammeln möchten, lesen Sie „Häufige Fragen“ und „Weitere Programme“.</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Systemanforderungen</translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation>Vumo Tallimo 2.2 ist mit Qt 6 gebaut und läuft unter Linux, macOS und Windows.</translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation>• Linux: eine aktuelle 64-Bit-Distribution mit Qt 6.4 oder neuer, zum Beispiel Debian 12 oder Ubuntu 22.04 oder neuer.
• macOS: eine Version, die Qt 6 unterstützt (empfohlen: macOS 11 Big Sur oder neuer).
• Windows: Windows 10 oder Windows 11, 64 Bit.</translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation>Außerdem nötig:</translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation>• Ein Bildschirm mit mindestens 800 × 600 Pixeln.
• Eine Maus oder ein Touchpad und eine Tastatur.
• Ein paar Megabyte Speicherplatz für das Programm mit seinen Bildern und Tönen, und Platz für Qt 6, wo es noch nicht installiert ist.</translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation>Ton ist nicht nötig. Mit Lautsprechern oder Kopfhörern hört man bei jedem Schritt und bei richtigen und falschen Antworten einen kurzen Ton. Auf einem Computer ohne Tongerät funktioniert das Programm genauso, nur ohne Ton.</translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation>Auch ein Netzwerk ist nicht nötig. Es wird nur gebraucht, wenn eine Lehrkraft Ergebnisse mit Vumo Marklo sammelt (siehe „Weitere Programme“). Das Programm verbindet sich nie von selbst mit dem Internet.</translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation>Das Programm muss mit seinen Dateien zusammenbleiben: Die Bilder, Töne und Hilfeseiten liegen im Ordner „Resources“ im Programmordner, und das Programm sucht sie dort.</translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation>Was ist neu in Vumo Tallimo 2.2?</translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation>• Läuft unter Linux, macOS und Windows. Version 2.2 ist mit Qt 6 gebaut und fügt sich in jedes System ein, mit der eigenen Schrift des Systems.
• Neue Bilder und Töne. Alle Abbildungen, Titelbilder und Töne wurden neu gemacht, und alle dürfen frei weitergegeben werden (siehe „Nutzung und Weitergabe“).
• Funktioniert ohne Ton. Auf einem Computer ohne Lautsprecher oder Tongerät läuft das Programm einfach ohne Ton.
• Ergebnisse sammeln mit Vumo Marklo. In einem Klassenraum, in dem die Lehrkraft das Sammelprogramm laufen lässt, fragt das Ergebnisfenster nach deinem Namen und schickt das Ergebnis beim Schließen an den Computer der Lehrkraft. Im Fenster „Über“ steht, ob das Sammeln eingeschaltet ist.
• Neue Hilfeseiten, geschrieben für Kinder und Lehrkräfte.</translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation>Die fünf Übungsarten behalten ihre 254 Aufgaben. Wer eine frühere Version kennt, findet alles dort, wo es war.</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation>Ich höre keinen Ton. Was kann ich tun?
Prüfe, ob der Computer laut genug gestellt und nicht stumm geschaltet ist und ob Lautsprecher oder Kopfhörer angeschlossen sind. Wenn der Computer kein funktionierendes Tongerät hat, läuft Vumo Tallimo ohne Ton; mit dem Programm ist dann alles in Ordnung. Unter Linux muss das Tonsystem (PulseAudio oder PipeWire) laufen. Zum Üben brauchst du nie Ton.</translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation>Bilder fehlen, oder eine Meldung mit einer Zahl wie [500] erscheint.
Die Bilder liegen im Ordner „Resources“ im Programmordner („Vumo Tallimo.app“). Wenn die Programmdatei aus ihrem Programmordner verschoben wurde oder Dateien aus diesem Ordner gelöscht wurden, bleiben die Titelbilder leer, und eine fehlende oder beschädigte Bilddatei beendet das Programm mit einer Meldung, die mit einer Zahl in eckigen Klammern endet. Installiere das Programm neu und lass den ganzen Ordner „Vumo Tallimo.app“ zusammen. Wenn die Meldung wiederkommt, schreib uns und nenne uns die Zahl (siehe „Support“).</translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation>Wie beende ich eine Runde früher?
Wähle „Diese Runde beenden“ im Menü „Datei“. Du kommst zurück zur Auswahl der Übungsarten; die Runde wird nicht gewertet.</translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation>Kann ich wählen, wie viele Aufgaben eine Runde hat?
Nein. Jede Runde hat zehn Aufgaben, zufällig aus der Sammlung der Übungsart gewählt, und keine kommt in einer Runde zweimal vor.</translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation>Speichert das Programm meine Punkte?
Nein. Vumo Tallimo schreibt keine Dateien. Deine Punkte siehst du am Ende jeder Runde. Eine Lehrkraft kann Ergebnisse mit Vumo Marklo sammeln (siehe nächste Frage).</translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation>Wie sammelt eine Lehrkraft die Ergebnisse der Klasse?
Die Ergebnisse können über das Netzwerk im Klassenraum an den Computer der Lehrkraft geschickt werden:
1. Starten Sie auf Ihrem Computer das Sammelprogramm „tallimo-collector“ und lassen Sie es eine Schlüsseldatei erstellen: tallimo-collector --new-key-file MarkloKeyFile
2. Kopieren Sie diese Datei, genau „MarkloKeyFile“ genannt, auf jedem Schülercomputer in den Ordner, in dem „Vumo Tallimo.app“ liegt, direkt neben den Programmordner.
3. Lassen Sie das Sammelprogramm auf Ihrem Computer laufen, während die Klasse übt: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
Wenn die Schlüsseldatei an ihrem Platz ist, steht im Fenster „Über“: „Zusammenarbeit mit Vumo Marklo ist aktiv.“ Am Ende jeder Runde tippen die Kinder ihren Namen in das Ergebnisfenster, und das Ergebnis kommt beim Sammelprogramm an, wenn sie auf „Weiter üben“ oder „Beenden“ klicken. Alle Computer müssen im selben lokalen Netzwerk sein. Mehr zeigt „tallimo-collector --help“.</translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation>Ein Ergebnis ist nicht beim Sammelprogramm angekommen.
Das Sammelprogramm muss schon laufen, wenn die Runde endet; Ergebnisse werden nur einmal gesendet und nicht wiederholt. Prüfen Sie, ob beide Computer im selben lokalen Netzwerk sind und ob die Firewall Ihres Computers UDP-Port 5563 hereinlässt.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation>Du hast ein Problem gefunden, eine Frage oder eine Idee? Wir freuen uns, von dir zu hören.</translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation>Schreib an: @TALLIMO_SUPPORT_EMAIL@</translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation>Damit wir das Problem schnell finden, nenne uns bitte:</translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation>• die Version von Vumo Tallimo (sie steht im Fenster „Über“ im Menü „Hilfe“, zum Beispiel „Version 2.2“);
• dein System und seine Version, zum Beispiel Windows 11, macOS 14 oder Debian 12;
• was du gemacht hast, was du erwartet hast und was stattdessen passiert ist;
• den genauen Wortlaut jeder Meldung des Programms, auch eine Zahl in eckigen Klammern wie [500];
• ein Bildschirmfoto, wenn du eines machen kannst.</translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Neuigkeiten, Antworten und Updates gibt es im Internet unter:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation>Lehrkräfte: Wenn das Sammeln der Ergebnisse nicht funktioniert, schreiben Sie uns bitte auch, wie das Sammelprogramm gestartet wurde und wo die Schlüsseldatei „MarkloKeyFile“ liegt.</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Nutzung und Weitergabe</translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation>Vumo Tallimo ist kostenlos. Sie dürfen es in beliebig vielen Klassenräumen und auf beliebig vielen Computern nutzen, Kopien an Schülerinnen, Schüler, Kolleginnen und Kollegen weitergeben und es mit allen teilen, in der Schule oder zu Hause.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Das Programm</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation>Copyright © 2026 Vumo.
Vumo Tallimo ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Vumo Tallimo wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten finden Sie in der GNU General Public License: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation>Die Bilder, Töne und Hilfetexte</translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation>Alle Abbildungen, Bilder, Töne und Hilfetexte hat das Projekt Vumo Tallimo selbst gemacht; die Bilder und Töne werden beim Bauen aus dem eigenen Quellcode des Programms gezeichnet und erzeugt. Sie stehen unter der Lizenz Creative Commons Namensnennung – Weitergabe unter gleichen Bedingungen 4.0 International (CC BY-SA 4.0): Sie dürfen sie kopieren, verändern und weitergeben, auch in Ihrem eigenen Unterrichtsmaterial, solange Sie „Vumo Tallimo“ als Quelle nennen und Ihre Änderungen unter derselben Lizenz weitergeben. https://creativecommons.org/licenses/by-sa/4.0/</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2 (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation>Vumo Tallimo ist mit Qt 6 (GNU LGPL Version 3), SDL2 (zlib-Lizenz) und SQLite (gemeinfrei) gebaut. Jede dieser Bibliotheken behält ihre eigene Lizenz.</translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Den Quellcode und die Lizenztexte gibt es unter:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Vumo Marklo — collecting the class&apos;s results</source>
        <translation>Vumo Marklo — die Ergebnisse der Klasse sammeln</translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation>Vumo Marklo sammelt die Ergebnisse von Vumo Tallimo über das Netzwerk im Klassenraum. Wenn ein Kind eine Runde beendet, geht das Ergebnis (Name, Übungsart, Punkte, Uhrzeit und Datum) direkt an den Computer der Lehrkraft. Das Sammelprogramm zeigt jedes Ergebnis, sobald es ankommt, und kann es an eine CSV-Datei anhängen, die sich in jeder Tabellenkalkulation öffnen lässt. So haben Sie die Arbeit der ganzen Klasse an einem Ort, ohne Zettel einzusammeln.</translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation>Das Sammelprogramm gehört zu Vumo Tallimo, als Programm „tallimo-collector“. Es erstellt die Schlüsseldatei „MarkloKeyFile“, die das Sammeln für Ihren Klassenraum einschaltet; unter „Häufige Fragen“ stehen die drei Schritte, mit denen Sie es einrichten.</translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation>Mehr dazu unter:
@TALLIMO_COLLECTOR_URL@</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>yellow box</source>
        <translation>gelbes Rechteck</translation>
    </message>
    <message>
        <source>blue box</source>
        <translation>blaues Rechteck</translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation>Der Bruch 12/14 in großer Schrift, über einem Balken aus vierzehn gleichen Teilen, von denen zwölf blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation>Der Bruch 21/24 in großer Schrift, über einem Balken aus vierundzwanzig gleichen Teilen, von denen einundzwanzig blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation>Der Bruch 5/10 in großer Schrift, über einem Balken aus zehn gleichen Teilen, von denen fünf blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation>Der Bruch 9/15 in großer Schrift, über einem Balken aus fünfzehn gleichen Teilen, von denen neun blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation>Der Bruch 4/12 in großer Schrift, über einem Balken aus zwölf gleichen Teilen, von denen vier blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation>Der Bruch 16/18 in großer Schrift, über einem Balken aus achtzehn gleichen Teilen, von denen sechzehn blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation>Der Bruch 18/20 in großer Schrift, über einem Balken aus zwanzig gleichen Teilen, von denen achtzehn blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation>Der Bruch 8/12 in großer Schrift, über einem Balken aus zwölf gleichen Teilen, von denen acht blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation>Der Bruch 15/21 in großer Schrift, über einem Balken aus einundzwanzig gleichen Teilen, von denen fünfzehn blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation>Der Bruch 22/24 in großer Schrift, über einem Balken aus vierundzwanzig gleichen Teilen, von denen zweiundzwanzig blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation>Der Bruch 12/15 in großer Schrift, über einem Balken aus fünfzehn gleichen Teilen, von denen zwölf blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation>Der Bruch 10/14 in großer Schrift, über einem Balken aus vierzehn gleichen Teilen, von denen zehn blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation>Der Bruch 14/16 in großer Schrift, über einem Balken aus sechzehn gleichen Teilen, von denen vierzehn blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation>Der Bruch 48/50 in großer Schrift, über einem Balken aus fünfzig gleichen Teilen, von denen achtundvierzig blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation>Der Bruch 10/15 in großer Schrift, über einem Balken aus fünfzehn gleichen Teilen, von denen zehn blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation>Der Bruch 6/9 in großer Schrift, über einem Balken aus neun gleichen Teilen, von denen sechs blau gefärbt sind.</translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation>Der Bruch 6/22 in großer Schrift, über einem Balken aus zweiundzwanzig gleichen Teilen, von denen sechs blau gefärbt sind.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation>Eine Torte aus acht gleichen Stücken: zwei braun, zwei grün, zwei hellblau, zwei rot.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation>Eine Torte aus acht gleichen Stücken: zwei braun, eines grün, zwei gelb, zwei rot, eines hellblau.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation>Eine Torte aus zehn gleichen Stücken: drei braun, zwei hellblau, zwei gelb, eines grün, zwei rot.</translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation>Zwei getrennte Torten. Die linke Torte aus zehn gleichen Stücken: vier braun, eines hellblau, fünf grün. Die rechte Torte aus sieben gleichen Stücken: eines weiß, drei rot, drei orange.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation>Eine Torte aus zehn gleichen Stücken: fünf braun, zwei gelb, drei grün.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation>Eine Torte aus zwölf gleichen Stücken: vier braun, drei weiß, zwei gelb, drei rot.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation>Eine Torte aus zwölf gleichen Stücken: neun gelb, drei rot.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation>Eine Torte aus zwölf gleichen Stücken: elf gelb, eines rot.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation>Eine Torte aus fünf gleichen Stücken: vier blau, eines grün.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation>Eine Torte aus fünf gleichen Stücken: zwei grün, drei blau.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation>Eine Torte aus vier gleichen Stücken: zwei grün, eines rot, eines gelb.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation>Eine Torte aus vier gleichen Stücken: zwei orange, eines grün, eines weiß.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation>Eine Torte aus vier gleichen Stücken: drei orange, eines grün.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation>Eine Torte aus vier gleichen Stücken: alle vier orange.</translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation>Eine Torte aus sieben gleichen Stücken: drei rot, zwei grün, zwei gelb.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation>Eine Torte aus acht gleichen Stücken: drei grün, zwei hellblau, zwei braun, eines rot.</translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation>Ein Wasserball aus sechs gleichen Segmenten: drei rot, drei gelb.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation>Ein Gitter aus neun gleichen Quadraten in drei Reihen zu je drei: drei rot, sechs grün.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation>Ein Gitter aus neun gleichen Quadraten in drei Reihen zu je drei: drei gelb, drei rot, drei grün.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation>Ein Gitter aus neun gleichen Quadraten in drei Reihen zu je drei: drei gelb, sechs rot.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation>Ein Gitter aus neun gleichen Quadraten in drei Reihen zu je drei: fünf rot, drei grün, eines gelb.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation>Ein Sechseck aus sechs gleichen Dreiecken: drei lila, zwei gelb, eines grün.</translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation>Ein Gitter aus vier gleichen Quadraten in zwei Reihen zu je zwei: drei rot, eines blau.</translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation>Ein blaues Rechteck neben einem gelben Rechteck, beide gleich hoch. Das blaue Rechteck ist halb so breit wie das gelbe.</translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation>Ein Gitter aus acht gleichen Quadraten in zwei Reihen zu je vier: vier grau, vier lila.</translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation>Ein Kreis, aus dem ein Viertel herausgeschnitten ist; eine gestrichelte Linie zeigt das fehlende Stück.</translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation>Eine Batterie aus zehn gleichen Zellen, eine davon geladen.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation>Eine Batterie aus vier gleichen Zellen, eine davon geladen.</translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation>Eine Batterie aus drei gleichen Zellen, eine davon geladen.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation>Eine Batterie aus vier gleichen Zellen, zwei davon geladen.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation>Eine Batterie aus vier gleichen Zellen, drei davon geladen.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation>Ein Sechseck aus sechs gleichen Dreiecken: fünf grün, eines gelb.</translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation>Ein Wasserball aus vier gleichen Segmenten: eines blau, drei grün.</translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation>Eine Fahne aus vier gleich breiten, senkrechten Streifen, von links nach rechts rosa, rosa, blau, rosa; also drei rosa, einer blau.</translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation>Eine Fahne aus drei gleich breiten, waagerechten Streifen, von oben nach unten blau, rosa, blau; also zwei blau, einer rosa.</translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation>Ein Wasserball aus acht gleichen Segmenten: vier grün, vier blau.</translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation>Ein Gitter aus sechzehn gleichen Quadraten in vier Reihen zu je vier: acht rosa, acht blau.</translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation>Ein Gitter aus zehn gleichen Quadraten in zwei Reihen zu je fünf: neun blau, eines grün.</translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation>Eine Kugel, von der die Hälfte weggeschnitten ist.</translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation>Eine Kugel, von der ein Viertel weggeschnitten ist.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation>Ein Sechseck aus sechs gleichen Dreiecken: drei gelb, drei lila.</translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Summe 2/8 plus 4/8? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, zwei davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/2 plus 1/3? Unter dem ersten Bruch eine Torte aus zwei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus drei gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/3 plus 1/3? Unter dem ersten Bruch eine Torte aus drei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus drei gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/4 plus 2/4? Unter dem ersten Bruch eine Torte aus vier gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/2 plus 1/4? Unter dem ersten Bruch eine Torte aus zwei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 2/10 plus 3/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, zwei davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/6 plus 1/6? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/7 plus 3/14? Unter dem ersten Bruch eine Torte aus sieben gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus vierzehn gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/16 plus 7/16? Unter dem ersten Bruch eine Torte aus sechzehn gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus sechzehn gleichen Stücken, sieben davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/8 plus 1/4? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/9 plus 2/9? Unter dem ersten Bruch eine Torte aus neun gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/10 plus 4/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/11 plus 5/11? Unter dem ersten Bruch eine Torte aus elf gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus elf gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/3 plus 1/4? Unter dem ersten Bruch eine Torte aus drei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/6 plus 2/3? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus drei gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/12 plus 7/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, sieben davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/2 plus 1/5? Unter dem ersten Bruch eine Torte aus zwei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus fünf gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/6 plus 2/6? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Summe 5/12 plus 5/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, fünf davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 2/7 plus 3/7? Unter dem ersten Bruch eine Torte aus sieben gleichen Stücken, zwei davon blau gefärbt; unter dem zweiten eine Torte aus sieben gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/8 plus 3/8? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/10 plus 3/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, with two of the twelve pieces shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, with four of the twelve pieces shaded orange.</source>
        <translation>Was ergibt die Summe 1/6 plus 4/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, durch fette Linien in sechs Teile gegliedert, zwei der zwölf Stücke blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, durch fette Linien in sechs Teile gegliedert, vier der zwölf Stücke orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/2 plus 3/8? Unter dem ersten Bruch eine Torte aus zwei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/10 plus 5/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/6 plus 4/6? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/6 plus 3/6? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/14 plus 4/14? Unter dem ersten Bruch eine Torte aus vierzehn gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus vierzehn gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/8 plus 1/2? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus zwei gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Summe 2/9 plus 4/9? Unter dem ersten Bruch eine Torte aus neun gleichen Stücken, zwei davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/10 plus 4/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/12 plus 5/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/8 plus 5/8? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Summe 1/9 plus 5/9? Unter dem ersten Bruch eine Torte aus neun gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Summe 4/10 plus 2/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, vier davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Summe 5/8 plus 1/4? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, fünf davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Summe 3/8 plus 3/8? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Was ergibt die Summe 2/12 plus 7/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, zwei davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, sieben davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 3/4 minus 1/2? Unter dem ersten Bruch eine Torte aus vier gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus zwei gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 5/8 minus 1/4? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, fünf davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 1/4 minus 1/8? Unter dem ersten Bruch eine Torte aus vier gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 1/4 minus 1/16? Unter dem ersten Bruch eine Torte aus vier gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus sechzehn gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 3/5 minus 2/5? Unter dem ersten Bruch eine Torte aus fünf gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus fünf gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Differenz 7/10 minus 5/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, sieben davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Differenz 8/12 minus 5/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, acht davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Differenz 1/2 minus 3/8? Unter dem ersten Bruch eine Torte aus zwei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 1/2 minus 1/4? Unter dem ersten Bruch eine Torte aus zwei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 7/8 minus 1/4? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, sieben davon blau gefärbt; unter dem zweiten eine Torte aus vier gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 3/4 minus 1/6? Unter dem ersten Bruch eine Torte aus vier gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 4/5 minus 2/5? Unter dem ersten Bruch eine Torte aus fünf gleichen Stücken, vier davon blau gefärbt; unter dem zweiten eine Torte aus fünf gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Differenz 5/6 minus 3/6? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, fünf davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Differenz 6/7 minus 4/7? Unter dem ersten Bruch eine Torte aus sieben gleichen Stücken, sechs davon blau gefärbt; unter dem zweiten eine Torte aus sieben gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 3/5 minus 1/5? Unter dem ersten Bruch eine Torte aus fünf gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus fünf gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Differenz 7/9 minus 4/9? Unter dem ersten Bruch eine Torte aus neun gleichen Stücken, sieben davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 5/6 minus 2/6? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, fünf davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 5/6 minus 1/6? Unter dem ersten Bruch eine Torte aus sechs gleichen Stücken, fünf davon blau gefärbt; unter dem zweiten eine Torte aus sechs gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 2/3 minus 2/9? Unter dem ersten Bruch eine Torte aus drei gleichen Stücken, zwei davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 1/2 minus 1/5? Unter dem ersten Bruch eine Torte aus zwei gleichen Stücken, eines davon blau gefärbt; unter dem zweiten eine Torte aus fünf gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Differenz 7/8 minus 3/8? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, sieben davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Differenz 8/9 minus 5/9? Unter dem ersten Bruch eine Torte aus neun gleichen Stücken, acht davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Differenz 9/10 minus 4/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, neun davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 3/4 minus 1/8? Unter dem ersten Bruch eine Torte aus vier gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 7/8 minus 2/8? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, sieben davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 3/8 minus 2/8? Unter dem ersten Bruch eine Torte aus acht gleichen Stücken, drei davon blau gefärbt; unter dem zweiten eine Torte aus acht gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Differenz 9/11 minus 4/11? Unter dem ersten Bruch eine Torte aus elf gleichen Stücken, neun davon blau gefärbt; unter dem zweiten eine Torte aus elf gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 8/9 minus 2/9? Unter dem ersten Bruch eine Torte aus neun gleichen Stücken, acht davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 5/9 minus 2/9? Unter dem ersten Bruch eine Torte aus neun gleichen Stücken, fünf davon blau gefärbt; unter dem zweiten eine Torte aus neun gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Was ergibt die Differenz 8/10 minus 3/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, acht davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, drei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 6/10 minus 1/10? Unter dem ersten Bruch eine Torte aus zehn gleichen Stücken, sechs davon blau gefärbt; unter dem zweiten eine Torte aus zehn gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Was ergibt die Differenz 11/12 minus 5/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, elf davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, fünf davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation>Was ergibt die Differenz 10/12 minus 1/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, zehn davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, eines davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation>Was ergibt die Differenz 12/15 minus 7/15? Unter dem ersten Bruch eine Torte aus fünfzehn gleichen Stücken, zwölf davon blau gefärbt; unter dem zweiten eine Torte aus fünfzehn gleichen Stücken, sieben davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation>Was ergibt die Differenz 11/12 minus 2/12? Unter dem ersten Bruch eine Torte aus zwölf gleichen Stücken, elf davon blau gefärbt; unter dem zweiten eine Torte aus zwölf gleichen Stücken, zwei davon orange gefärbt.</translation>
    </message>
    <message>
        <source>The difference 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation>Was ergibt die Differenz 14/15 minus 4/15? Unter dem ersten Bruch eine Torte aus fünfzehn gleichen Stücken, vierzehn davon blau gefärbt; unter dem zweiten eine Torte aus fünfzehn gleichen Stücken, vier davon orange gefärbt.</translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation>Das Programm wurde umbenannt.  Fehler. [%1]</translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation>Programmdateien beschädigt. [%1]</translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation>Datei ProgramResources fehlt oder ist beschädigt.  [%1]</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Brüche erkennen</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Brüche addieren</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Brüche subtrahieren</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Brüche kürzen</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Bruchteile schätzen</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Unbekannte Übungsart</translation>
    </message>
</context>
<context>
    <name>ResultsText</name>
    <message>
        <source>Skill Level %1: %2</source>
        <translation>Stufe %1: %2</translation>
    </message>
    <message>
        <source>You scored %1 correct out of %2 questions.</source>
        <translation>Du hast %1 von %2 Aufgaben richtig gelöst.</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>ihre erste Zeile endet nicht innerhalb der ersten %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>ihre zweite Zeile endet nicht innerhalb von %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>ihre zweite Zeile enthält ein NUL-Byte</translation>
    </message>
</context>
<context>
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Vumo Tallimo beenden</translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation>Diese Version des Programms braucht Mac OS X 10.7 oder neuer.</translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation>Hier steht die Frage.</translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation>Punkte: -</translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation>Aufgaben übrig: -</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation>Die richtige Antwort war -/-.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation>Die richtige Antwort war %1.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Aufgaben übrig: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Diese Runde beenden</translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Vumo Tallimo beenden</translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation>Hilfe zu Vumo Tallimo</translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation>Über Vumo Tallimo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation>Fragen und Anregungen bitte an</translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation>Infos und Updates im Internet unter</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation>Copyright © 2026 Vumo. Freie Software unter der GNU GPL.</translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation>Zusammenarbeit mit Vumo Marklo ist aktiv.</translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation>Ergebnisse automatisch mit Vumo Marklo sammeln.</translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation>Wähle eine Übungsart.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation>Vumo Tallimo: Wähle eine Übungsart</translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation>Version -.-</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Allgemeines</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Systemanforderungen</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Was ist neu?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Häufige Fragen</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Nutzung und Weitergabe</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Weitere Programme</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation>Weiter üben</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
</context>
</TS>
