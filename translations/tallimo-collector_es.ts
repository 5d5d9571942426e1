<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Room 4&quot;       --database &apos;postgresql://teacher@db.school.example/marklo&apos;
A PostgreSQL password is never given on the command line: it comes from
~/.pgpass, a service file (PGSERVICE) or PGPASSWORD.

All computers must be on the same local network, and UDP port 5563 must be
allowed in by the teacher&apos;s firewall. Results sent while the collector is not
running are lost; nothing is sent again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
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
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 malformed datagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 malformed datagrams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message>
        <source>1 result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
