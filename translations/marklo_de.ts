<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation>Die Ergebnistafel der Lehrkraft für Vumo Tallimo</translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation>Marklo sammelt die Ergebnisse der Vumo-Tallimo-Runden der Schülerinnen und Schüler über das Netzwerk im Klassenraum, sobald sie fertig sind, bewahrt jedes sicher in einer Datenbank auf und zeigt sie sofort an, pro Kind und pro Klasse, mit Diagrammen, CSV-Export und einem druckbaren Klassenbericht. Mehrere Klassenräume können eine PostgreSQL-Datenbank gemeinsam nutzen.</translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation>Die Datenbankadresse ist keine gültige URL: %1</translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation>Ein Passwort gehört nicht in die Datenbankadresse. Legen Sie es stattdessen in ~/.pgpass ab (oder in einer PostgreSQL-Dienstdatei oder in PGPASSWORD).</translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation>Der Datenbank-Port „%1“ ist keine Portnummer.</translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation>Die Datenbankoption „%1“ wird nicht an PostgreSQL weitergegeben.</translation>
    </message>
    <message>
        <source>No database was named.</source>
        <translation>Es wurde keine Datenbank angegeben.</translation>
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
    <name>DesktopEntry</name>
    <message>
        <source>Class Board</source>
        <translation>Ergebnistafel</translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation>Die Vumo-Tallimo-Ergebnisse Ihrer Klasse sammeln und verfolgen</translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation>Brüche;Ergebnisse;Klasse;Lehrkraft;Lehrer;Lehrerin;Schule;Noten;</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation>(kein Name angegeben)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>every day</source>
        <translation>jeder Tag</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <translation>%1 (nicht auf der Klassenliste)</translation>
    </message>
    <message>
        <source>%1 (no school id)</source>
        <translation>%1 (keine Schul-ID)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>School id</source>
        <translation>Schul-ID</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>%1: average %</source>
        <translation>%1: Durchschnitt %</translation>
    </message>
    <message>
        <source>%1: last %</source>
        <translation>%1: letzte %</translation>
    </message>
    <message>
        <source>%1: best %</source>
        <translation>%1: beste %</translation>
    </message>
    <message>
        <source>%1: struggling</source>
        <translation>%1: Schwierigkeiten</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Uhrzeit am Schülercomputer</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Class list</source>
        <translation>Klassenliste</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Other spellings</source>
        <translation>Andere Schreibweisen</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Name the file to write with --output</source>
        <translation>Geben Sie die zu schreibende Datei mit --output an</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>Den Ordner %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Class list of %1: %2 pupils added, %3 updated</source>
        <translation>Klassenliste von %1: %2 Kinder hinzugefügt, %3 aktualisiert</translation>
    </message>
    <message>
        <source>Wrote %1 results to %2</source>
        <translation>%1 Ergebnisse nach %2 geschrieben</translation>
    </message>
    <message>
        <source>No pupil named %1 is in the database</source>
        <translation>Kein Kind namens %1 ist in der Datenbank</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>%1 nach %2 geschrieben</translation>
    </message>
    <message>
        <source>Erasing %1 removes %2. Nothing was erased: add --yes to erase it.</source>
        <translation>Das Löschen von %1 entfernt %2. Es wurde nichts gelöscht: Fügen Sie --yes hinzu, um zu löschen.</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>%1 gelöscht: %2</translation>
    </message>
    <message>
        <source>Wrote the grades of %1 for %2 to %3</source>
        <translation>Die Noten von %1 für %2 nach %3 geschrieben</translation>
    </message>
    <message>
        <source>No OneRoster roster named this class&apos;s id; the classroom&apos;s name stands for it, so import the roster before the marks</source>
        <translation>Keine OneRoster-Liste hat die ID dieser Klasse genannt; der Name des Klassenraums steht dafür, importieren Sie also die Liste vor den Noten</translation>
    </message>
    <message>
        <source>Left out, as the school&apos;s systems would not know them: %1</source>
        <translation>Ausgelassen, weil die Systeme der Schule sie nicht kennen würden: %1</translation>
    </message>
    <message>
        <source>Name the classroom with --classroom</source>
        <translation>Geben Sie den Klassenraum mit --classroom an</translation>
    </message>
    <message>
        <source>There is no database %1</source>
        <translation>Die Datenbank %1 gibt es nicht</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is not a OneRoster roster: it has no manifest.csv</source>
        <translation>%1 ist keine OneRoster-Liste: manifest.csv fehlt</translation>
    </message>
    <message>
        <source>The roster&apos;s manifest names no OneRoster 1.x version</source>
        <translation>Das Manifest der Liste nennt keine OneRoster-Version 1.x</translation>
    </message>
    <message>
        <source>The roster needs users.csv and enrollments.csv</source>
        <translation>Die Liste braucht users.csv und enrollments.csv</translation>
    </message>
    <message>
        <source>The roster enrols no student in any class</source>
        <translation>Die Liste trägt in keine Klasse ein Kind ein</translation>
    </message>
    <message>
        <source>The roster has several classes (%1); name one with the classroom</source>
        <translation>Die Liste enthält mehrere Klassen (%1); nennen Sie eine als Klassenraum</translation>
    </message>
    <message>
        <source>There is no file %1</source>
        <translation>Die Datei %1 gibt es nicht</translation>
    </message>
    <message>
        <source>%1 is not a class list: it names no pupil</source>
        <translation>%1 ist keine Klassenliste: Sie nennt kein Kind</translation>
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
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation>Alle Stunden und Tage</translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation>Stunden in %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Tag %1</translation>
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
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n Ergebnis</numerusform>
            <numerusform>%n Ergebnisse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation>
            <numerusform>%n entferntes Ergebnis</numerusform>
            <numerusform>%n entfernte Ergebnisse</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation>
            <numerusform>%n Schreibweise des Namens</numerusform>
            <numerusform>%n Schreibweisen des Namens</numerusform>
        </translation>
    </message>
    <message>
        <source>the class-list entry in %1</source>
        <translation>den Eintrag auf der Klassenliste von %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation>Zur Klassenliste hinzufügen</translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation>Ein neues Kind: %1</translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation>Eine andere Schreibweise von %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation>„%1“ steht auf keiner Klassenliste. Das ist:</translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation>Wer hat Schwierigkeiten?</translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation>Ein Kind hat in einer Übungsart Schwierigkeiten, wenn sein Durchschnitt unter diesem Wert liegt</translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation>gerechnet über so viele der letzten Runden dieser Übungsart</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation>%1: keine Runden</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1: Runden: %2, Durchschnitt: %3 %</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Punkte (%)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation>Verlauf pro Übungsart (Punkte in %)</translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation>Das Journal %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation>Das Journal %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation>Das Journal %1 kann nicht auf die Festplatte geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation>Der Qt-Datenbanktreiber %1 ist nicht installiert</translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation>Die Datenbank %1 kann nicht auf Write-Ahead-Logging umgestellt werden</translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation>Ein anderes Programm belegt die Datenbank %1 für sich allein</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Eine Transaktion kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation>Die Datenbank kann für ihre Aktualisierung nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation>Die Datenbank kann nicht vorbereitet werden</translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation>Die Datenbank stammt von einem neueren Marklo (Schemaversion %1; dieses Marklo kennt bis %2). Bitte aktualisieren Sie Marklo.</translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation>Die Datenbank kann nicht auf Version %1 aktualisiert werden</translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation>Die Datenbank kann nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>Die Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation>Ein Ergebnis kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation>Die Ergebnisse können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation>Der Klassenraum kann nicht benannt werden</translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation>Das Ergebnis kann nicht verschoben werden</translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation>Das Ergebnis ist nicht mehr da oder gehört zu einem anderen Klassenraum als %1</translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation>Die entfernten Ergebnisse können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation>Die Stunde kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation>Die Stunde kann nicht beendet werden</translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation>Die Stunden können nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>%1 von %n Ergebnis angezeigt</numerusform>
            <numerusform>%1 von %n Ergebnissen angezeigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>; %n fehlerhaftes Datagramm ignoriert</numerusform>
            <numerusform>; %n fehlerhafte Datagramme ignoriert</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation>; noch nicht in der Datenbank: %1</translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation>Die Datenbank ist nicht erreichbar; neuer Versuch in %1 s (%2)</translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation>Die Datenbank antwortet nicht (%1)</translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation>Die Datenbank nimmt die Ergebnisse nicht an (%1)</translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation>die letzte Runde einer Übungsart unter %1 %</translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation>ein Durchschnitt unter %1 % in den letzten %2 Runden einer Übungsart</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation>Das Sammeln konnte nicht beginnen; siehe die Statuszeile des Fensters</translation>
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
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Übungsart</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Uhrzeit am Schülercomputer</translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation>Empfangen (UTC)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Klassenraum</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation>Klassenraum: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation>Runden: %1</translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation>Kinder: %1 (keine Klassenliste)</translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation>Kinder auf der Klassenliste: %1, davon geübt: %2</translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation>Namen auf keiner Klassenliste: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation>Nicht geübt:</translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation>Haben Schwierigkeiten:</translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation>Als „hat Schwierigkeiten“ gilt: %1.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation>Für jede Übungsart: Durchschnitt / letzte / beste Punktzahl in %; „!“ markiert Schwierigkeiten: %1.</translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation>„*“ markiert einen Namen, der nicht auf der Klassenliste steht.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation>Klassenbericht: %1, %2</translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation>Marklo, die Ergebnistafel der Lehrkraft: sammelt die Vumo-Tallimo-Ergebnisse der Klasse.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation>Für die Programm-ID dieser Schlüsseldatei sammeln.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation>Die Ergebnisse in dieser SQLite-Datei oder PostgreSQL-Datenbank aufbewahren (postgresql://user@host:port/name; das Passwort kommt aus ~/.pgpass).</translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation>DATENBANK</translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation>Der Name des Klassenraums, der mit jedem Ergebnis gespeichert wird.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>Import the classroom&apos;s class list: a OneRoster roster (its folder or manifest.csv), a Moodle participants export, or a list of names; then stop.</source>
        <translation>Die Klassenliste des Klassenraums importieren: eine OneRoster-Liste (ihr Ordner oder manifest.csv), einen Moodle-Teilnehmerexport oder eine Namensliste; dann beenden.</translation>
    </message>
    <message>
        <source>Write the classroom&apos;s results as csv, xlsx, moodle (grade import) or oneroster (gradebook folder) to --output; then stop.</source>
        <translation>Die Ergebnisse des Klassenraums als csv, xlsx, moodle (Notenimport) oder oneroster (Notenbuch-Ordner) nach --output schreiben; dann beenden.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The file or folder an export writes.</source>
        <translation>Die Datei oder der Ordner, den ein Export schreibt.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>Export from this day on (YYYY-MM-DD).</source>
        <translation>Ab diesem Tag exportieren (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>Export up to this day (YYYY-MM-DD).</source>
        <translation>Bis zu diesem Tag exportieren (JJJJ-MM-TT).</translation>
    </message>
    <message>
        <source>The grade of a mode in moodle and oneroster exports: latest, best or average (the default).</source>
        <translation>Die Note einer Übungsart in moodle- und oneroster-Exporten: latest (letzte), best (beste) oder average (Durchschnitt, Vorgabe).</translation>
    </message>
    <message>
        <source>CHOICE</source>
        <translation>WAHL</translation>
    </message>
    <message>
        <source>Write everything stored about this pupil to --output as JSON; then stop.</source>
        <translation>Alles über dieses Kind Gespeicherte als JSON nach --output schreiben; dann beenden.</translation>
    </message>
    <message>
        <source>Erase every result, spelling and class-list entry of this pupil (with --yes); then stop.</source>
        <translation>Jedes Ergebnis, jede Schreibweise und den Klassenlisten-Eintrag dieses Kindes löschen (mit --yes); dann beenden.</translation>
    </message>
    <message>
        <source>Confirm an erasure.</source>
        <translation>Ein Löschen bestätigen.</translation>
    </message>
    <message>
        <source>--%1 belongs to --export, --export-pupil or --erase-pupil</source>
        <translation>--%1 gehört zu --export, --export-pupil oder --erase-pupil</translation>
    </message>
    <message>
        <source>Give one of --import-class-list, --export, --export-pupil and --erase-pupil at a time</source>
        <translation>Geben Sie jeweils nur eines von --import-class-list, --export, --export-pupil und --erase-pupil an</translation>
    </message>
    <message>
        <source>Unknown export format %1: choose csv, xlsx, moodle or oneroster</source>
        <translation>Unbekanntes Exportformat %1: Wählen Sie csv, xlsx, moodle oder oneroster</translation>
    </message>
    <message>
        <source>Unknown grade %1: choose latest, best or average</source>
        <translation>Unbekannte Note %1: Wählen Sie latest, best oder average</translation>
    </message>
    <message>
        <source>%1 is not a day: write it as YYYY-MM-DD</source>
        <translation>%1 ist kein Tag: Schreiben Sie ihn als JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from liegt nach --to</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation>%1 fehlt, ist nicht lesbar oder hat in Zeile 2 keine Programm-ID.</translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation>Fehlerhaftes Datagramm von %1 ignoriert: %2.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message>
        <source>reading the older results</source>
        <translation>die älteren Ergebnisse werden gelesen</translation>
    </message>
    <message>
        <source>copying the class list</source>
        <translation>die Klassenliste wird kopiert</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation>
            <numerusform>%n Ergebnis aus %1 kopiert, mit der Klassenliste (%2 Kinder) und ihren anderen Schreibweisen.</numerusform>
            <numerusform>%n Ergebnisse aus %1 kopiert, mit der Klassenliste (%2 Kinder) und ihren anderen Schreibweisen.</numerusform>
        </translation>
    </message>
    <message>
        <source>moving the results to %1</source>
        <translation>die Ergebnisse werden nach %1 verschoben</translation>
    </message>
    <message>
        <source>starting the lesson %1</source>
        <translation>die Stunde %1 wird begonnen</translation>
    </message>
    <message>
        <source>ending the lesson</source>
        <translation>die Stunde wird beendet</translation>
    </message>
    <message>
        <source>reading the lessons</source>
        <translation>die Stunden werden gelesen</translation>
    </message>
    <message>
        <source>removing a result</source>
        <translation>ein Ergebnis wird entfernt</translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation>Ein Ergebnis entfernt; Ansicht, Entfernte Ergebnisse kann es zurückholen.</translation>
    </message>
    <message>
        <source>putting a result back</source>
        <translation>ein Ergebnis wird zurückgeholt</translation>
    </message>
    <message>
        <source>reading the removed results</source>
        <translation>die entfernten Ergebnisse werden gelesen</translation>
    </message>
    <message>
        <source>adding %1 to the class list</source>
        <translation>%1 wird zur Klassenliste hinzugefügt</translation>
    </message>
    <message>
        <source>reading the class list</source>
        <translation>die Klassenliste wird gelesen</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation>Klassenliste: %1</translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation>Kind und andere Schreibweisen</translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation>&amp;Kind hinzufügen...</translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation>&amp;Schreibweise hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation>Ein empfangener Name gehört zu einem Kind, wenn er mit seinem Namen oder einer anderen Schreibweise übereinstimmt, unabhängig von Groß- und Kleinschreibung und Leerzeichen. Die Ergebnisse selbst werden nie geändert.</translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation>Kind hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation>Wählen Sie zuerst das Kind aus.</translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation>Schreibweise hinzufügen</translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation>Eine andere Schreibweise für den Namen dieses Kindes:</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Klassenliste importieren</translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation>Namenslisten (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation>%1 von %2 Namen aus %3 hinzugefügt; die anderen standen schon auf der Liste.</translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Warten auf die Datenbank: %1...</translation>
    </message>
    <message>
        <source>adding a pupil</source>
        <translation>ein Kind wird hinzugefügt</translation>
    </message>
    <message>
        <source>adding a spelling</source>
        <translation>eine Schreibweise wird hinzugefügt</translation>
    </message>
    <message>
        <source>removing from the class list</source>
        <translation>es wird von der Klassenliste entfernt</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation>Klassenübersicht</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation>Regel...</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Klassenliste...</translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation>Als „hat Schwierigkeiten“ gilt: %1.</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>niemand</translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation>Für diesen Klassenraum gibt es noch keine Klassenliste: Mit „Klassenliste...“ legen Sie eine an oder importieren eine.</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Nicht geübt: %1</translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation>Haben Schwierigkeiten: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation>nicht auf der Klassenliste</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>nicht geübt</translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation>haben Schwierigkeiten: %1</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1: Runden: %2, Durchschnitt: %3 %</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation>Runden in der Stunde</translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation>Runden an diesem Tag</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stand</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation>Entfernte Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Klassenraum</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Entfernt von</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Entfernt am</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Übungsart</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation>Alle Übungsarten</translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation>Alle Klassenräume</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation>Schlüsseldatei</translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation>Kopieren Sie die Schlüsseldatei, genau MarkloKeyFile genannt, auf jeden Schülercomputer: in den Ordner, in dem Vumo Tallimo liegt (neben „Vumo Tallimo.app“), oder, wo Vumo Tallimo als Paket installiert wurde, nach /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo sendet dann jedes Ergebnis an dieses Marklo; sonst ist nichts einzurichten.</translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation>&amp;Neue Schlüsseldatei...</translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation>Schlüsseldatei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation>&amp;Kopie speichern...</translation>
    </message>
    <message>
        <source>New key file</source>
        <translation>Neue Schlüsseldatei</translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation>Schlüsseldatei öffnen</translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation>Kopie der Schlüsseldatei speichern</translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation>Noch keine Schlüsseldatei. Erstellen Sie eine neue oder öffnen Sie die, die Ihre Schule schon verwendet.</translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation>Schlüsseldatei: %1
Programm-ID: %2
Gruppe: %3, UDP-Port 5563</translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation>Neue Schlüsseldatei erstellt.</translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation>%1 ist keine Schlüsseldatei: In Zeile 2 steht keine Programm-ID.</translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation>Es gibt noch keine Schlüsseldatei zum Kopieren: Erstellen Sie zuerst eine neue oder öffnen Sie die, die Ihre Schule verwendet.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>%1 kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation>Die Kopie kann nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation>Kopie unter %1 gespeichert.</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation>Marklo-Anleitung</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Marklo in fünf Schritten&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Schlüsseldatei.&lt;/b&gt; „Datei › Schlüsseldatei › Neue Schlüsseldatei“ erstellt eine Schlüsseldatei. Kopieren Sie sie, genau MarkloKeyFile genannt, auf jedem Schülercomputer neben Vumo Tallimo. Marklo sammelt dann jedes Ergebnis, das diese Computer senden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Klassenraum.&lt;/b&gt; Unter „Datei › Einstellungen“ geben Sie dem Klassenraum den Namen, der mit jedem Ergebnis gespeichert wird. Solange er keinen Namen hat, verwendet Marklo den Namen des Computers.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Stunden.&lt;/b&gt; „Stunde › Stunde beginnen“ fasst die Ergebnisse zusammen, die bis „Stunde › Stunde beenden“ ankommen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filter.&lt;/b&gt; Die Zeile über der Tabelle zeigt nur die Ergebnisse eines Kindes, einer Übungsart, eines Klassenraums, einer Stunde oder eines Tages oder eines Zeitraums. Die Statuszeile sagt, wie viele aller Ergebnisse angezeigt werden.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Genauer hinsehen.&lt;/b&gt; Ein Doppelklick auf ein Ergebnis öffnet die Seite des Kindes; „Ansicht › Klassenübersicht“ zeigt, wie sich die angezeigten Ergebnisse verteilen. Beide folgen neuen Ergebnissen, sobald sie ankommen. „Datei › CSV exportieren“ und „Datei › Klassenbericht (PDF)“ schreiben, was angezeigt wird.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Ein versehentlich entferntes Ergebnis holen Sie über „Ansicht › Entfernte Ergebnisse“ zurück. Eine gemeinsame PostgreSQL-Datenbank stellen Sie unter „Datei › Einstellungen“ ein; ihr Passwort gehört in ~/.pgpass, nie in Marklo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation>Über Marklo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Ergebnistafel der Lehrkraft für Vumo Tallimo. Sie sammelt die Ergebnisse der Kinder über das Schulnetzwerk, bewahrt sie auf und zeigt sie pro Kind und pro Klasse.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation>&amp;Schlüsseldatei...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation>&amp;Klassenliste...</translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation>Klassenbericht &amp;drucken...</translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation>Klassenbericht mit &amp;allen Runden</translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation>Klassenbericht (&amp;PDF)...</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Klassenbericht speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Stunde</translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation>Stunde &amp;beginnen...</translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation>Stunde b&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation>&amp;Seite des Kindes</translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation>Klassen&amp;übersicht</translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation>&amp;Entfernte Ergebnisse...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation>Marklo-&amp;Anleitung</translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation>Ü&amp;ber Marklo</translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation>Ergebnis &amp;entfernen...</translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation>Name zur Klassenliste &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation>Stunde beginnen</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Name der Stunde:</translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation>Ergebnis entfernen</translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation>Das Ergebnis von %1 entfernen (%2, empfangen %3)? Es lässt sich über „Ansicht › Entfernte Ergebnisse“ zurückholen.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>%n Ergebnis nach %1 exportiert</numerusform>
            <numerusform>%n Ergebnisse nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation>Klassenbericht %1 geschrieben</translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation>Marklo</translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation>Ergebnisse kopieren?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation>Nicht kopieren</translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation>Es wird nicht gesammelt: Wählen oder erstellen Sie eine Schlüsseldatei („Datei › Schlüsseldatei...“).</translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation>Es wird gesammelt für die Programm-ID „%1“ (Gruppe %2, UDP-Port %3).</translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation>Klassenraum: %1.</translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation>Klassenraum: %1 (noch ohne Namen: „Datei › Einstellungen“).</translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation>Datenbank: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation>Stunde: %1.</translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation>Ergebnisse warten</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n Ergebnis wartet auf die Datenbank.

Es wird in %1 aufbewahrt und gespeichert, wenn Marklo das nächste Mal startet und die Datenbank erreicht.</numerusform>
            <numerusform>%n Ergebnisse warten auf die Datenbank.

Sie werden in %1 aufbewahrt und gespeichert, wenn Marklo das nächste Mal startet und die Datenbank erreicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Weiter warten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Diese Stunde: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation>Das Ergebnis gehört zu einem anderen Klassenraum, %1.</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation>
            <numerusform>%n Ergebnis aus %1 nach %2 kopieren, mit der Klassenliste von %3 und ihren anderen Schreibweisen? Ein Ergebnis oder Name, den %2 schon enthält, wird nicht noch einmal kopiert.</numerusform>
            <numerusform>%n Ergebnisse aus %1 nach %2 kopieren, mit der Klassenliste von %3 und ihren anderen Schreibweisen? Ein Ergebnis oder Name, den %2 schon enthält, wird nicht noch einmal kopiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Warten auf die Datenbank: %1...</translation>
    </message>
    <message>
        <source>S&amp;chool&apos;s Systems</source>
        <translation>S&amp;ysteme der Schule</translation>
    </message>
    <message>
        <source>&amp;Import a Class List...</source>
        <translation>Klassenliste &amp;importieren...</translation>
    </message>
    <message>
        <source>Export a &amp;Workbook (.xlsx)...</source>
        <translation>&amp;Arbeitsmappe exportieren (.xlsx)...</translation>
    </message>
    <message>
        <source>Export Grades for &amp;Moodle...</source>
        <translation>Noten für &amp;Moodle exportieren...</translation>
    </message>
    <message>
        <source>Export a &amp;OneRoster Gradebook...</source>
        <translation>&amp;OneRoster-Notenbuch exportieren...</translation>
    </message>
    <message>
        <source>Export a &amp;Pupil&apos;s Data...</source>
        <translation>&amp;Daten eines Kindes exportieren...</translation>
    </message>
    <message>
        <source>&amp;Erase a Pupil...</source>
        <translation>Kind &amp;löschen...</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Klassenliste importieren</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)</source>
        <translation>Klassenlisten (*.csv *.txt);;OneRoster-Manifest (manifest.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing the class list</source>
        <translation>Klassenliste wird importiert</translation>
    </message>
    <message>
        <source>The latest round</source>
        <translation>Die letzte Runde</translation>
    </message>
    <message>
        <source>The best round</source>
        <translation>Die beste Runde</translation>
    </message>
    <message>
        <source>The average of the rounds</source>
        <translation>Der Durchschnitt der Runden</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Noten</translation>
    </message>
    <message>
        <source>Each practice mode&apos;s grade is:</source>
        <translation>Die Note jeder Übungsart ist:</translation>
    </message>
    <message>
        <source>Export a Workbook</source>
        <translation>Arbeitsmappe exportieren</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Grades for Moodle</source>
        <translation>Noten für Moodle exportieren</translation>
    </message>
    <message>
        <source>Export a OneRoster Gradebook (a folder)</source>
        <translation>OneRoster-Notenbuch exportieren (ein Ordner)</translation>
    </message>
    <message>
        <source>Exporting the grades</source>
        <translation>Noten werden exportiert</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Export a Pupil&apos;s Data</source>
        <translation>Daten eines Kindes exportieren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Exporting the pupil&apos;s data</source>
        <translation>Daten des Kindes werden exportiert</translation>
    </message>
    <message>
        <source>Erase a Pupil</source>
        <translation>Kind löschen</translation>
    </message>
    <message>
        <source>Finding the pupil&apos;s data</source>
        <translation>Daten des Kindes werden gesucht</translation>
    </message>
    <message>
        <source>No pupil named %1 is in %2.</source>
        <translation>Kein Kind namens %1 ist in %2.</translation>
    </message>
    <message>
        <source>Erase everything stored about %1 in %2: %3? This cannot be undone. Afterwards only the date and the number of rows erased remain.</source>
        <translation>Alles über %1 in %2 Gespeicherte löschen: %3? Das lässt sich nicht rückgängig machen. Danach bleiben nur das Datum und die Zahl der gelöschten Zeilen.</translation>
    </message>
    <message>
        <source>Erasing the pupil</source>
        <translation>Kind wird gelöscht</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>%1 gelöscht: %2</translation>
    </message>
    <message>
        <source>Removing old results</source>
        <translation>Alte Ergebnisse werden entfernt</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation>Kind: %1</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Übungsart</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Klassenraum</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ReportPages</name>
    <message>
        <source>Class report: %1</source>
        <translation>Klassenbericht: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation>%1
Nicht auf der Klassenliste von %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Übungsart</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Uhrzeit am Schülercomputer</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Klassenraum</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation>Lassen Sie die Datenbank leer, um die Ergebnisse auf diesem Computer aufzubewahren. Für den gemeinsamen PostgreSQL-Server einer Schule schreiben Sie postgresql://user@server/database; das Passwort gehört in ~/.pgpass, nie hierher.</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Klassenraum:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Keep every result</source>
        <translation>Alle Ergebnisse behalten</translation>
    </message>
    <message>
        <source> months</source>
        <translation> Monate</translation>
    </message>
    <message>
        <source>Results older than this are removed at start and once a day.</source>
        <translation>Ältere Ergebnisse werden beim Start und einmal täglich entfernt.</translation>
    </message>
    <message>
        <source>Keep results for:</source>
        <translation>Ergebnisse aufbewahren für:</translation>
    </message>
</context>
<context>
    <name>tallimo::store</name>
    <message>
        <source>Cannot read the journal %1</source>
        <translation>Das Journal %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>A running Marklo still holds results of this pupil in its journal %1; try again once they are stored or Marklo is closed</source>
        <translation>Ein laufendes Marklo hält noch Ergebnisse dieses Kindes in seinem Journal %1; versuchen Sie es erneut, sobald sie gespeichert sind oder Marklo geschlossen ist</translation>
    </message>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Das Journal %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot update the class list</source>
        <translation>Die Klassenliste kann nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Eine Transaktion kann nicht begonnen werden</translation>
    </message>
</context>
<context>
    <name>tallimo::store::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation>Die Klassenliste kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation>Das Kind kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation>Ein Kind braucht einen Namen</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Eine Transaktion kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation>Die Kinder können nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation>Das Kind kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation>Ein leerer Name kann keine Schreibweise sein</translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation>Die Schreibweise kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation>Das Kind steht nicht mehr auf der Klassenliste</translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation>Die Schreibweise kann nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>tallimo::store::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Das Journal %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation>Jedes Journal neben %1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation>keine Antwort seit %1 s</translation>
    </message>
</context>
</TS>
