<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No database was named.</source>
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
        <source>Class Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day %1</source>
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
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nobody</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New key file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2? A result that %2 holds already is not copied again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copying %n result(s) from %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ReportPages</name>
    <message>
        <source>Class report: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
