<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
Zbiera wyniki, które Vumo Tallimo wysyła przez sieć w klasie na koniec rundy,
i wypisuje każdy z nich jako wiersz CSV:
  imię, produkt, poziom, punkty, godzina i data (nagłówek CSV po angielsku)

Przygotowanie klasy:
  1. Raz utworzyć plik klucza (zawiera nowy, losowy identyfikator programu):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Skopiować ten plik, nazwany dokładnie MarkloKeyFile, na komputer każdego
     ucznia do folderu, w którym jest Vumo Tallimo. Vumo Tallimo zapyta wtedy
     na koniec rundy o imię ucznia i wyśle wynik.
  3. Na komputerze nauczyciela uruchomić zbieranie i nie zamykać programu:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Zatrzymuje się go klawiszami Ctrl+C. Plik CSV otwiera każdy arkusz
     kalkulacyjny.

Na komputerze bez ekranu program zbierający może też zapisywać wyniki
w bazie danych Marklo: w pliku SQLite albo na szkolnym serwerze PostgreSQL:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Sala 4&quot; \
      --database &apos;postgresql://nauczyciel@db.szkola.example/marklo&apos;
Hasła do PostgreSQL nigdy nie podaje się w wierszu poleceń: pochodzi ono
z ~/.pgpass, z pliku usługi (PGSERVICE) albo z PGPASSWORD.

Wszystkie komputery muszą być w tej samej sieci lokalnej, a zapora sieciowa
nauczyciela musi przepuszczać port UDP 5563. Wyniki wysłane, gdy program
zbierający nie działa, przepadają; nic nie jest wysyłane ponownie.</translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation>tallimo-collector: %1
Więcej informacji: „tallimo-collector --help”.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation>Zbiera wyniki dla identyfikatora programu z 2. wiersza tego pliku klucza.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation>Zapisuje nowy plik klucza z nowym, losowym identyfikatorem programu, a potem zbiera dla niego wyniki. Istniejący plik nigdy nie jest nadpisywany.</translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation>Dopisuje też każdy wynik do tego pliku CSV (w nowym pliku najpierw zapisywany jest wiersz nagłówka).</translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation>Zapisuje każdy wynik w tej bazie danych przed wypisaniem, tak jak Marklo: w pliku SQLite (ścieżka albo sqlite:ŚCIEŻKA) lub postgresql://UŻYTKOWNIK@HOST:PORT/BAZA (działają też ?host=/folder/gniazda, ?sslmode=..., ?service=...).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>cel</translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation>Klasa, z której pochodzą zapisane wyniki (razem z --database; domyślnie: nazwa tego komputera).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation>Kończy po tej liczbie wyników.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation>Kończy po tej liczbie sekund (razem z --count: kod wyjścia 3, jeśli nadeszło mniej wyników).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation>Zbiera wyniki dla tego identyfikatora programu (2. wiersz pliku klucza uczniów).</translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation>należy podać tylko jeden identyfikator programu</translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation>należy podać dokładnie jedno z: identyfikator programu, --key-file albo --new-key-file</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>identyfikator programu jest pusty</translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation>--classroom działa tylko razem z --database</translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation>--count wymaga liczby całkowitej równej co najmniej 1</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
        <translation>--timeout wymaga liczby sekund większej od 0 (najwyżej 24 dni)</translation>
    </message>
    <message>
        <source>program-id</source>
        <translation>id-programu</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>raport wyniku</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>za krótki na nagłówek wiadomości</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>dłuższy, niż może być raport wyniku</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>jego pole długości nie zgadza się z rozmiarem</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>to nie jest raport wyniku (zły numer polecenia)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>jego tekst nie jest poprawnym UTF-8</translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 już istnieje; plik klucza nigdy nie jest nadpisywany: można go użyć takim, jaki jest, albo wybrać inną nazwę</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Rozpoznawanie ułamków</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Dodawanie ułamków</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Odejmowanie ułamków</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Skracanie ułamków</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Szacowanie ułamków</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Nieznany tryb</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>Vumo Tallimo nic nie wysyła, gdy identyfikator programu ma 4 znaki lub mniej, jak „%1”.</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, zarezerwowanym dla multicastu ze wskazanym źródłem (SSM)</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, zarezerwowanym dla ruchu sterującego samej sieci</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>Identyfikator programu „%1” wysyła do grupy %2 w zakresie %3: przełączniki i routery sieciowe mogą nie przekazywać jego wyników. Jeśli wyniki nie docierają, należy utworzyć nowy plik klucza dla klasy.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>identyfikator programu jest pusty</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 nie istnieje, nie da się go odczytać albo nie ma identyfikatora programu w 2. wierszu</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Zapisano plik klucza %1 z nowym identyfikatorem programu „%2”. Należy go skopiować pod nazwą MarkloKeyFile obok Vumo Tallimo na komputer każdego ucznia.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>pierwszy wiersz nie kończy się w obrębie pierwszych %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>drugi wiersz nie kończy się w obrębie %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>drugi wiersz zawiera bajt NUL</translation>
    </message>
</context>
<context>
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation>Ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation>Wyniki są zapisywane w %1 (klasa „%2”).</translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>nie można użyć portu UDP %1: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>nie można dołączyć do grupy %1 (czy ten komputer jest podłączony do sieci?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation>Zbieranie wyników dla identyfikatora programu „%1” (grupa %2, port UDP %3). Oczekiwanie na wyniki...</translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation>Odebrano: %1; pominięto: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed datagram(s)</source>
        <translation>
            <numerusform>%n błędny datagram</numerusform>
            <numerusform>%n błędne datagramy</numerusform>
            <numerusform>%n błędnych datagramów</numerusform>
        </translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation>Pominięto datagram (%1) od %2: %3 (dotąd pominięto: %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation>zapisywanie tego, co czekało w %2 od ostatniego zatrzymania: %1.</translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation>nie udało się zapisać wyniku w bazie danych %1: %2
Wyniki są nadal wypisywane i przechowywane w %3; zostaną zapisane, gdy baza danych znów je przyjmie (kolejna próba za %4 s).</translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation>baza danych %1 odrzuca wyniki: %2 (oczekujące: %3).</translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation>baza danych %1 nie odpowiada (%2); wyniki są nadal wypisywane i przechowywane w %3 (oczekujące: %4).</translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation>baza danych %1 przyjęła wyniki, które na nią czekały: %2.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation>nie udało się zapisać w bazie danych %2: %1 (%3).
Wszystko to wypisano wyżej i zachowano w %4, by zapisać przy następnym uruchomieniu.</translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation>nie można dopisać do %1: %2</translation>
    </message>
</context>
</TS>
