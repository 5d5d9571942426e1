<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n result</numerusform>
            <numerusform>%n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation>
            <numerusform>%n removed result</numerusform>
            <numerusform>%n removed results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation>
            <numerusform>%n spelling of the name</numerusform>
            <numerusform>%n spellings of the name</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>%1 of %n result shown</numerusform>
            <numerusform>%1 of %n results shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>; %n malformed datagram ignored</numerusform>
            <numerusform>; %n malformed datagrams ignored</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation>
            <numerusform>Copied %n result from %1, with the class list of %2 pupils and their other spellings.</numerusform>
            <numerusform>Copied %n results from %1, with the class list of %2 pupils and their other spellings.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n result is waiting for the database.

It is kept in %1 and stored when Marklo next starts and reaches the database.</numerusform>
            <numerusform>%n results are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>Exported %n result to %1</numerusform>
            <numerusform>Exported %n results to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation>
            <numerusform>Copy the %n result of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</numerusform>
            <numerusform>Copy the %n results of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</numerusform>
        </translation>
    </message>
</context>
</TS>
