<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Probe</name>
    <message>
        <source>Reduce Fractions</source>
        <translation>Скорочення дробів</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s)</source>
        <translation>
            <numerusform>%n шматок</numerusform>
            <numerusform>%n шматки</numerusform>
            <numerusform>%n шматків</numerusform>
        </translation>
    </message>
</context>
</TS>
