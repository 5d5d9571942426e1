<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CollectorOptions</name>
    <message>
        <source>
Collects the results that Vumo Tallimo sends over the classroom network when a
round ends, and prints each one as a line of CSV:
  name, product, skill level, score, time and date

Setting up a classroom:
  1. Make a key file once (it holds a new, random program id):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Copy that file, named exactly MarkloKeyFile, into the folder that holds
     Vumo Tallimo on every pupil&apos;s computer. Vumo Tallimo then asks for the
     pupil&apos;s name at the end of a round and sends the result.
  3. On the teacher&apos;s computer, start collecting and keep it running:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Stop it with Ctrl+C. The CSV file opens in any spreadsheet program.

On a machine without a screen, the collector can also keep the results in
Marklo&apos;s database, an SQLite file or a school&apos;s PostgreSQL server:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Room 4&quot; \
      --database &apos;postgresql://teacher@db.school.example/marklo&apos;
A PostgreSQL password is never given on the command line: it comes from
~/.pgpass, a service file (PGSERVICE) or PGPASSWORD.

All computers must be on the same local network, and UDP port 5563 must be
allowed in by the teacher&apos;s firewall. Results sent while the collector is not
running are lost; nothing is sent again.</source>
        <translation>
Sammelt die Ergebnisse, die Vumo Tallimo am Ende einer Runde über das Netzwerk
im Klassenraum sendet, und gibt jedes als eine CSV-Zeile aus:
  Spalten (Kopfzeile auf Englisch): Name, Product, Skill level, Score,
  Time and date

Einen Klassenraum einrichten:
  1. Einmal eine Schlüsseldatei erstellen (sie enthält eine neue, zufällige
     Programm-ID):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Diese Datei, genau MarkloKeyFile genannt, auf jedem Schülercomputer in
     den Ordner kopieren, in dem Vumo Tallimo liegt. Vumo Tallimo fragt dann
     am Ende einer Runde nach dem Namen des Kindes und sendet das Ergebnis.
  3. Auf dem Computer der Lehrkraft das Sammeln starten und laufen lassen:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Mit Strg+C beenden. Die CSV-Datei öffnet sich in jeder
     Tabellenkalkulation.

Auf einem Rechner ohne Bildschirm kann das Sammelprogramm die Ergebnisse auch
in Marklos Datenbank ablegen, einer SQLite-Datei oder dem PostgreSQL-Server
einer Schule:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Raum 4&quot; \
      --database &apos;postgresql://lehrkraft@db.schule.example/marklo&apos;
Ein PostgreSQL-Passwort steht nie in der Befehlszeile: Es kommt aus
~/.pgpass, einer Dienstdatei (PGSERVICE) oder PGPASSWORD.

Alle Computer müssen im selben lokalen Netzwerk sein, und die Firewall der
Lehrkraft muss UDP-Port 5563 hereinlassen. Ergebnisse, die gesendet werden,
während das Sammelprogramm nicht läuft, gehen verloren; nichts wird erneut
gesendet.</translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation>tallimo-collector: %1
Mehr dazu: &apos;tallimo-collector --help&apos;.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation>Für die Programm-ID in Zeile 2 dieser Schlüsseldatei sammeln.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation>Eine neue Schlüsseldatei mit einer frischen, zufälligen Programm-ID schreiben und dann dafür sammeln. Eine vorhandene Datei wird nie überschrieben.</translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation>Jedes Ergebnis außerdem an diese CSV-Datei anhängen (in eine neue Datei wird zuerst eine Kopfzeile geschrieben).</translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation>Jedes Ergebnis vor der Ausgabe in dieser Datenbank speichern, wie Marklo es tut: eine SQLite-Datei (ein Pfad oder sqlite:PATH) oder postgresql://USER@HOST:PORT/DATABASE (auch ?host=/socket/folder, ?sslmode=..., ?service=... sind möglich).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation>Der Klassenraum, aus dem die gespeicherten Ergebnisse kommen (mit --database; Standard: der Name dieses Computers).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation>Nach so vielen Ergebnissen aufhören.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation>Nach so vielen Sekunden aufhören (mit --count: Exit-Status 3, wenn weniger Ergebnisse angekommen sind).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation>Für diese Programm-ID sammeln (Zeile 2 der Schlüsseldatei der Schülercomputer).</translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation>nur eine Programm-ID angeben</translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation>genau eines angeben: eine Programm-ID, --key-file oder --new-key-file</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>die Programm-ID ist leer</translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation>--classroom gehört zu --database</translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation>--count braucht eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
        <translation>--timeout braucht eine Anzahl Sekunden über 0 (höchstens 24 Tage)</translation>
    </message>
    <message>
        <source>program-id</source>
        <translation>programm-id</translation>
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
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 gibt es schon; eine Schlüsseldatei wird nie überschrieben: Verwenden Sie sie, wie sie ist, oder wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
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
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>Vumo Tallimo sendet nichts für eine Programm-ID mit 4 oder weniger Zeichen, wie „%1“.</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, das für quellspezifisches Multicast reserviert ist</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, das für den Steuerverkehr des Netzwerks selbst reserviert ist</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>Die Programm-ID „%1“ sendet an die Gruppe %2 in %3: Switches und Router im Netzwerk leiten ihre Ergebnisse möglicherweise nicht weiter. Erstellen Sie eine neue Schlüsseldatei für den Klassenraum, wenn keine Ergebnisse ankommen.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>die Programm-ID ist leer</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 fehlt, ist nicht lesbar oder hat in Zeile 2 keine Programm-ID</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Schlüsseldatei %1 mit der neuen Programm-ID „%2“ geschrieben. Kopieren Sie sie, genau MarkloKeyFile genannt, auf jedem Schülercomputer neben Vumo Tallimo.</translation>
    </message>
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
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation>Die Ergebnisse werden in %1 gespeichert (Klassenraum „%2“).</translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>UDP-Port %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>der Gruppe %1 kann nicht beigetreten werden (ist dieser Computer mit einem Netzwerk verbunden?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation>Es wird gesammelt für die Programm-ID „%1“ (Gruppe %2, UDP-Port %3). Es wird auf Ergebnisse gewartet...</translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation>Empfangen: %1; ignoriert: %2.</translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation>Datagramm mit %1 von %2 ignoriert: %3 (bisher %4 ignoriert).</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed datagram(s)</source>
        <translation>
            <numerusform>%n fehlerhaftes Datagramm</numerusform>
            <numerusform>%n fehlerhafte Datagramme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation>speichere, was beim letzten Beenden in %2 liegen geblieben ist: %1.</translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation>ein Ergebnis konnte nicht in der Datenbank %1 gespeichert werden: %2
Die Ergebnisse werden weiter ausgegeben und in %3 aufbewahrt; sie werden gespeichert, sobald die Datenbank sie wieder annimmt (neuer Versuch in %4 s).</translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation>die Datenbank %1 lehnt die Ergebnisse ab: %2 (wartend: %3).</translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation>die Datenbank %1 antwortet nicht (%2); die Ergebnisse werden weiter ausgegeben und in %3 aufbewahrt (wartend: %4).</translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation>die Datenbank %1 hat übernommen, was auf sie gewartet hat: %2.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation>Nicht in der Datenbank %2 gespeichert: %1 (%3)
Sie stehen in der Ausgabe oben und bleiben in %4, um beim nächsten Start gespeichert zu werden.</translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation>An %1 kann nicht angehängt werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
</context>
</TS>
