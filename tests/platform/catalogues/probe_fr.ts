<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Probe</name>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplifier des fractions</translation>
    </message>
</context>
</TS>
