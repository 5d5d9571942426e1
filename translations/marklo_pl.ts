<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation>Tablica wyników klasy dla nauczyciela do Vumo Tallimo</translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation>Marklo zbiera przez sieć w klasie wyniki rund, które uczniowie kończą w Vumo Tallimo, bezpiecznie przechowuje każdy z nich w bazie danych i pokazuje je na bieżąco, dla każdego ucznia i dla całej klasy, z wykresami, eksportem do CSV i raportem klasy do wydruku. Kilka sal może korzystać z jednej wspólnej bazy danych PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation>Adres bazy danych nie jest poprawnym adresem URL: %1</translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation>Hasło nie powinno być częścią adresu bazy danych. Należy je umieścić w ~/.pgpass (albo w pliku usługi PostgreSQL lub w PGPASSWORD).</translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation>Port bazy danych „%1” nie jest numerem portu.</translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation>Opcja bazy danych „%1” nie należy do tych, które są przekazywane do PostgreSQL.</translation>
    </message>
    <message>
        <source>No database was named.</source>
        <translation>Nie podano bazy danych.</translation>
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
    <name>DesktopEntry</name>
    <message>
        <source>Class Board</source>
        <translation>Tablica wyników klasy</translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation>Zbieranie i śledzenie wyników uczniów z Vumo Tallimo</translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation>ułamki;wyniki;klasa;nauczyciel;lekcja;fractions;results;class;teacher;</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation>(nie podano imienia)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>every day</source>
        <translation>wszystkie dni</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <translation>%1 (spoza listy klasy)</translation>
    </message>
    <message>
        <source>%1 (no school id)</source>
        <translation>%1 (bez identyfikatora szkolnego)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Nie udało się zapisać %1</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>School id</source>
        <translation>Identyfikator szkolny</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>%1: average %</source>
        <translation>%1: średnia w %</translation>
    </message>
    <message>
        <source>%1: last %</source>
        <translation>%1: ostatni wynik w %</translation>
    </message>
    <message>
        <source>%1: best %</source>
        <translation>%1: najlepszy wynik w %</translation>
    </message>
    <message>
        <source>%1: struggling</source>
        <translation>%1: trudności</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Zegar ucznia</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Class list</source>
        <translation>Lista klasy</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Other spellings</source>
        <translation>Inne zapisy imienia</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Name the file to write with --output</source>
        <translation>Plik do zapisu należy podać w opcji --output</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 jest plikiem, a nie folderem</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 jest folderem, a nie plikiem</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>Folder %1 nie istnieje</translation>
    </message>
    <message>
        <source>Class list of %1: %2 pupils added, %3 updated</source>
        <translation>Lista klasy (sala %1): dodano uczniów: %2, zaktualizowano: %3</translation>
    </message>
    <message>
        <source>Wrote %1 results to %2</source>
        <translation>Liczba wyników zapisanych w %2: %1</translation>
    </message>
    <message>
        <source>No pupil named %1 is in the database</source>
        <translation>W bazie danych nie ma ucznia o imieniu %1</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Zapisano w %2: %1</translation>
    </message>
    <message>
        <source>Erasing %1 removes %2. Nothing was erased: add --yes to erase it.</source>
        <translation>Wymazanie danych ucznia %1 usunie: %2. Nic nie zostało wymazane: aby je wymazać, należy dodać --yes.</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>Wymazano dane ucznia %1: %2</translation>
    </message>
    <message>
        <source>Wrote the grades of %1 for %2 to %3</source>
        <translation>Zapisano oceny (sala %1, okres: %2) w %3</translation>
    </message>
    <message>
        <source>No OneRoster roster named this class&apos;s id; the classroom&apos;s name stands for it, so import the roster before the marks</source>
        <translation>Żadna lista OneRoster nie podała identyfikatora tej klasy; zastępuje go nazwa sali, dlatego najpierw należy zaimportować listę, a dopiero potem oceny</translation>
    </message>
    <message>
        <source>Left out, as the school&apos;s systems would not know them: %1</source>
        <translation>Pominięto, bo systemy szkolne by ich nie rozpoznały: %1</translation>
    </message>
    <message>
        <source>Name the classroom with --classroom</source>
        <translation>Salę należy podać w opcji --classroom</translation>
    </message>
    <message>
        <source>There is no database %1</source>
        <translation>Baza danych %1 nie istnieje</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>Nie udało się utworzyć folderu %1</translation>
    </message>
    <message>
        <source>%1 is not a OneRoster roster: it has no manifest.csv</source>
        <translation>%1 nie jest listą OneRoster: brak pliku manifest.csv</translation>
    </message>
    <message>
        <source>The roster&apos;s manifest names no OneRoster 1.x version</source>
        <translation>Manifest listy nie podaje wersji OneRoster 1.x</translation>
    </message>
    <message>
        <source>The roster needs users.csv and enrollments.csv</source>
        <translation>Lista OneRoster wymaga plików users.csv i enrollments.csv</translation>
    </message>
    <message>
        <source>The roster enrols no student in any class</source>
        <translation>W liście OneRoster żaden uczeń nie jest zapisany do żadnej klasy</translation>
    </message>
    <message>
        <source>The roster has several classes (%1); name one with the classroom</source>
        <translation>Lista OneRoster zawiera kilka klas (%1); nazwa sali musi wskazywać jedną z nich</translation>
    </message>
    <message>
        <source>There is no file %1</source>
        <translation>Plik %1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 is not a class list: it names no pupil</source>
        <translation>%1 nie jest listą klasy: nie zawiera imienia żadnego ucznia</translation>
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
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation>Wszystkie lekcje i dni</translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation>Lekcje – %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Dzień %1</translation>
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
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation>
            <numerusform>%n usunięty wynik</numerusform>
            <numerusform>%n usunięte wyniki</numerusform>
            <numerusform>%n usuniętych wyników</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation>
            <numerusform>%n zapis imienia</numerusform>
            <numerusform>%n zapisy imienia</numerusform>
            <numerusform>%n zapisów imienia</numerusform>
        </translation>
    </message>
    <message>
        <source>the class-list entry in %1</source>
        <translation>wpis na liście klasy (sala %1)</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation>Dodaj do listy klasy</translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation>Nowy uczeń: %1</translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation>Inna pisownia imienia: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation>„%1” nie ma na żadnej liście klasy. To jest:</translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation>Kto ma trudności</translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation>Uczeń ma trudności w danym trybie, gdy średnia jest niższa niż</translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation>liczba ostatnich rund trybu, z których liczona jest średnia:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation>%1: brak rund</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1: rundy: %2, średnia: %3%</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Wynik (%)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation>Postępy w trybach (wynik w %)</translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation>Nie można odczytać dziennika %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation>Nie można zapisać dziennika %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation>Nie można zapisać dziennika %1 na dysku</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation>Sterownik bazy danych Qt %1 nie jest zainstalowany</translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation>Nie można otworzyć bazy danych %1</translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation>Nie można przełączyć bazy danych %1 w tryb dziennika zapisu z wyprzedzeniem (WAL)</translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation>Inny program zajmuje bazę danych %1 na wyłączność</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Nie można rozpocząć transakcji</translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation>Nie można zablokować bazy danych na czas jej aktualizacji</translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation>Nie można przygotować bazy danych</translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation>Bazę danych utworzyła nowsza wersja Marklo (wersja schematu %1; ta wersja Marklo zna wersje do %2). Proszę zaktualizować Marklo.</translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation>Nie można zaktualizować bazy danych do wersji %1</translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation>Nie można zaktualizować bazy danych</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>Baza danych nie jest otwarta</translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation>Nie można zapisać wyniku</translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation>Nie można odczytać wyników</translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation>Nie można nadać nazwy sali</translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation>Nie można przenieść wyniku</translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation>Wynik już nie istnieje albo należy do innej sali niż %1</translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation>Nie można odczytać usuniętych wyników</translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation>Nie można rozpocząć lekcji</translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation>Nie można zakończyć lekcji</translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation>Nie można odczytać lekcji</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>Pokazane wyniki: %1 z %n</numerusform>
            <numerusform>Pokazane wyniki: %1 z %n</numerusform>
            <numerusform>Pokazane wyniki: %1 z %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>; pominięto %n błędny datagram</numerusform>
            <numerusform>; pominięto %n błędne datagramy</numerusform>
            <numerusform>; pominięto %n błędnych datagramów</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation>; czeka na bazę danych: %1</translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation>Nie można połączyć się z bazą danych; kolejna próba za %1 s (%2)</translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation>Baza danych nie odpowiada (%1)</translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation>Baza danych nie przyjmuje wyników (%1)</translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation>ostatnia runda w danym trybie poniżej %1%</translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation>średnia poniżej %1% w ostatnich rundach trybu (liczba rund: %2)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation>nie udało się rozpocząć zbierania; szczegóły w wierszu stanu okna</translation>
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
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Zegar ucznia</translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation>Odebrano (UTC)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Nadawca</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Raport klasy</translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Okres: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Wydrukowano: %1</translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation>Rundy: %1</translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation>Uczniowie: %1 (brak listy klasy)</translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation>Uczniowie na liście klasy: %1, w tym ćwiczący: %2</translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation>Liczba imion spoza list klas: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nikt</translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation>Nie ćwiczyli:</translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation>Mają trudności:</translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation>„Ma trudności” oznacza: %1.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Uczniowie</translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation>Dla trybów: średni / ostatni / najlepszy wynik w %; „!” = %1.</translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation>„*” oznacza imię spoza listy klasy.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation>Raport klasy: %1, %2</translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation>Marklo, tablica wyników klasy dla nauczyciela: zbiera wyniki uczniów z Vumo Tallimo.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Pokazuje tę pomoc.</translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation>Zbiera wyniki dla identyfikatora programu z tego pliku klucza.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation>Przechowuje wyniki w tym pliku SQLite lub w bazie danych PostgreSQL (postgresql://użytkownik@host:port/nazwa; hasło pochodzi z ~/.pgpass).</translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation>BAZA</translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation>Nazwa sali zapisywana z każdym wynikiem.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Nieoczekiwany argument: %1</translation>
    </message>
    <message>
        <source>Import the classroom&apos;s class list: a OneRoster roster (its folder or manifest.csv), a Moodle participants export, or a list of names; then stop.</source>
        <translation>Importuje listę klasy sali: listę OneRoster (jej folder lub manifest.csv), eksport uczestników z Moodle albo listę imion; potem kończy działanie.</translation>
    </message>
    <message>
        <source>Write the classroom&apos;s results as csv, xlsx, moodle (grade import) or oneroster (gradebook folder) to --output; then stop.</source>
        <translation>Zapisuje wyniki sali jako csv, xlsx, moodle (import ocen) lub oneroster (folder dziennika ocen) w --output; potem kończy działanie.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The file or folder an export writes.</source>
        <translation>Plik lub folder, do którego zapisywany jest eksport.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>ŚCIEŻKA</translation>
    </message>
    <message>
        <source>Export from this day on (YYYY-MM-DD).</source>
        <translation>Eksportuje od tego dnia (RRRR-MM-DD).</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Export up to this day (YYYY-MM-DD).</source>
        <translation>Eksportuje do tego dnia (RRRR-MM-DD).</translation>
    </message>
    <message>
        <source>The grade of a mode in moodle and oneroster exports: latest, best or average (the default).</source>
        <translation>Ocena trybu w eksportach moodle i oneroster: latest (ostatnia runda), best (najlepsza runda) lub average (średnia, domyślnie).</translation>
    </message>
    <message>
        <source>CHOICE</source>
        <translation>WYBÓR</translation>
    </message>
    <message>
        <source>Write everything stored about this pupil to --output as JSON; then stop.</source>
        <translation>Zapisuje w --output jako JSON wszystkie dane przechowywane o tym uczniu; potem kończy działanie.</translation>
    </message>
    <message>
        <source>Erase every result, spelling and class-list entry of this pupil (with --yes); then stop.</source>
        <translation>Wymazuje wszystkie wyniki, zapisy imienia i wpisy na listach klas tego ucznia (z --yes); potem kończy działanie.</translation>
    </message>
    <message>
        <source>Confirm an erasure.</source>
        <translation>Potwierdza wymazanie.</translation>
    </message>
    <message>
        <source>--%1 belongs to --export, --export-pupil or --erase-pupil</source>
        <translation>--%1 można użyć tylko z --export, --export-pupil lub --erase-pupil</translation>
    </message>
    <message>
        <source>Give one of --import-class-list, --export, --export-pupil and --erase-pupil at a time</source>
        <translation>Naraz można podać tylko jedną z opcji --import-class-list, --export, --export-pupil i --erase-pupil</translation>
    </message>
    <message>
        <source>Unknown export format %1: choose csv, xlsx, moodle or oneroster</source>
        <translation>Nieznany format eksportu %1: należy wybrać csv, xlsx, moodle lub oneroster</translation>
    </message>
    <message>
        <source>Unknown grade %1: choose latest, best or average</source>
        <translation>Nieznany sposób oceniania %1: należy wybrać latest, best lub average</translation>
    </message>
    <message>
        <source>%1 is not a day: write it as YYYY-MM-DD</source>
        <translation>%1 nie jest datą: należy ją zapisać jako RRRR-MM-DD</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>Data --from jest późniejsza niż --to</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation>%1 nie istnieje, nie da się go odczytać albo nie ma identyfikatora programu w 2. wierszu.</translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation>Pominięto błędny datagram od %1: %2.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>otwieranie %1</translation>
    </message>
    <message>
        <source>reading the older results</source>
        <translation>odczytywanie starszych wyników</translation>
    </message>
    <message>
        <source>copying the class list</source>
        <translation>kopiowanie listy klasy</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation>
            <numerusform>Skopiowano %n wynik z %1 wraz z listą klasy (uczniowie: %2) i innymi zapisami ich imion.</numerusform>
            <numerusform>Skopiowano %n wyniki z %1 wraz z listą klasy (uczniowie: %2) i innymi zapisami ich imion.</numerusform>
            <numerusform>Skopiowano %n wyników z %1 wraz z listą klasy (uczniowie: %2) i innymi zapisami ich imion.</numerusform>
        </translation>
    </message>
    <message>
        <source>moving the results to %1</source>
        <translation>przenoszenie wyników do sali %1</translation>
    </message>
    <message>
        <source>starting the lesson %1</source>
        <translation>rozpoczynanie lekcji %1</translation>
    </message>
    <message>
        <source>ending the lesson</source>
        <translation>kończenie lekcji</translation>
    </message>
    <message>
        <source>reading the lessons</source>
        <translation>odczytywanie lekcji</translation>
    </message>
    <message>
        <source>removing a result</source>
        <translation>usuwanie wyniku</translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation>Usunięto wynik; można go przywrócić w „Widok › Usunięte wyniki”.</translation>
    </message>
    <message>
        <source>putting a result back</source>
        <translation>przywracanie wyniku</translation>
    </message>
    <message>
        <source>reading the removed results</source>
        <translation>odczytywanie usuniętych wyników</translation>
    </message>
    <message>
        <source>adding %1 to the class list</source>
        <translation>dodawanie %1 do listy klasy</translation>
    </message>
    <message>
        <source>reading the class list</source>
        <translation>odczytywanie listy klasy</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation>Lista klasy: %1</translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation>Uczeń i inne zapisy imienia</translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation>Dodaj &amp;ucznia...</translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation>Dodaj &amp;pisownię...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation>Odebrane imię należy do ucznia, gdy zgadza się z jego imieniem albo z inną jego pisownią, bez względu na wielkość liter i spacje. Same wyniki nigdy nie są zmieniane.</translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation>Dodaj ucznia</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation>Najpierw proszę wybrać ucznia.</translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation>Dodaj pisownię</translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation>Inna pisownia imienia tego ucznia:</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importuj listę klasy</translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation>Listy imion (*.csv *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation>Dodano imiona z %3: %1 z %2; pozostałe były już na liście.</translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Oczekiwanie na bazę danych: %1...</translation>
    </message>
    <message>
        <source>adding a pupil</source>
        <translation>dodawanie ucznia</translation>
    </message>
    <message>
        <source>adding a spelling</source>
        <translation>dodawanie innej pisowni imienia</translation>
    </message>
    <message>
        <source>removing from the class list</source>
        <translation>usuwanie z listy klasy</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>importowanie %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation>Przegląd klasy</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation>Kryterium...</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Lista klasy...</translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation>Kto ma trudności: %1.</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nikt</translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation>Ta sala nie ma jeszcze listy klasy: przycisk „Lista klasy...” pozwala ją dodać lub zaimportować.</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Nie ćwiczyli: %1</translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation>Mają trudności: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation>spoza listy klasy</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>bez rund</translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation>trudności: %1</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1: rundy: %2, średnia: %3%</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation>Rundy na lekcji</translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation>Rundy tego dnia</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation>Usunięte wyniki</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Usunięte przez</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Data usunięcia</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation>Wszystkie tryby</translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation>Wszystkie sale</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>to</source>
        <translation>do</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation>Plik klucza</translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation>Plik klucza, nazwany dokładnie MarkloKeyFile, należy skopiować na komputer każdego ucznia: do folderu, w którym jest Vumo Tallimo (obok „Vumo Tallimo.app”), albo, jeśli Vumo Tallimo zainstalowano z pakietu, jako /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo wysyła wtedy każdy wynik do tego programu Marklo; nic więcej nie trzeba konfigurować.</translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation>&amp;Nowy plik klucza...</translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation>&amp;Otwórz plik klucza...</translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation>Zapisz &amp;kopię...</translation>
    </message>
    <message>
        <source>New key file</source>
        <translation>Nowy plik klucza</translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation>Otwórz plik klucza</translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation>Zapisz kopię pliku klucza</translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation>Nie ma jeszcze pliku klucza. Można utworzyć nowy albo otworzyć ten, którego szkoła już używa.</translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation>Plik klucza: %1
Identyfikator programu: %2
Grupa: %3, port UDP 5563</translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation>Utworzono nowy plik klucza.</translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation>%1 nie jest plikiem klucza: w 2. wierszu nie ma identyfikatora programu.</translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation>Nie ma jeszcze pliku klucza do skopiowania: najpierw należy utworzyć nowy albo otworzyć ten, którego używa szkoła.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>Nie można zastąpić %1.</translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation>Nie można zapisać kopii w %1.</translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation>Zapisano kopię w %1.</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation>Przewodnik po Marklo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Marklo w pięciu krokach&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Plik klucza.&lt;/b&gt; „Plik › Plik klucza › Nowy plik klucza” tworzy plik klucza. Należy go skopiować pod nazwą MarkloKeyFile obok Vumo Tallimo na komputer każdego ucznia. Marklo zbiera wtedy każdy wynik, który te komputery wyślą.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sala.&lt;/b&gt; W „Plik › Ustawienia” podaje się nazwę sali zapisywaną z każdym wynikiem. Dopóki jej nie ma, Marklo używa nazwy komputera.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lekcje.&lt;/b&gt; „Lekcja › Rozpocznij lekcję” grupuje wyniki, które nadejdą do chwili wybrania „Lekcja › Zakończ lekcję”.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filtry.&lt;/b&gt; Wiersz nad tabelą pozwala pokazać tylko wyniki jednego ucznia, trybu ćwiczeń, sali, lekcji lub dnia albo zakresu dni. Wiersz stanu podaje, ile spośród wszystkich wyników jest pokazanych.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Szczegóły.&lt;/b&gt; Dwukrotne kliknięcie wyniku otwiera stronę ucznia; „Widok › Przegląd klasy” pokazuje rozkład pokazanych wyników. Oba widoki na bieżąco uwzględniają nowe wyniki. „Plik › Eksportuj do CSV” i „Plik › Raport klasy (PDF)” zapisują to, co jest pokazane.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Wynik usunięty przez pomyłkę można przywrócić w „Widok › Usunięte wyniki”. Wspólną bazę danych PostgreSQL ustawia się w „Plik › Ustawienia”; jej hasło należy umieścić w ~/.pgpass, nigdy w Marklo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation>O programie Marklo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Tablica wyników klasy dla nauczyciela do Vumo Tallimo. Zbiera wyniki uczniów przez sieć szkolną, przechowuje je i pokazuje dla każdego ucznia i dla całej klasy.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation>Plik &amp;klucza...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Eksportuj do &amp;CSV...</translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation>Eksportuj wyniki</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation>&amp;Lista klasy...</translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation>&amp;Drukuj raport klasy...</translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation>Raport klasy ze wszystkimi &amp;rundami</translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation>Raport klasy (&amp;PDF)...</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Zapisz raport klasy</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lekcja</translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation>&amp;Rozpocznij lekcję...</translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation>&amp;Zakończ lekcję</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation>Strona &amp;ucznia</translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation>&amp;Przegląd klasy</translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation>Usunięte &amp;wyniki...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation>&amp;Przewodnik po Marklo</translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation>&amp;O programie Marklo</translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation>&amp;Usuń wynik...</translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation>&amp;Dodaj imię do listy klasy...</translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation>Rozpocznij lekcję</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nazwa lekcji:</translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation>Usuń wynik</translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation>Usunąć wynik: %1 (%2, odebrany %3)? Można go przywrócić w „Widok › Usunięte wyniki”.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>Wyeksportowano %n wynik do %1</numerusform>
            <numerusform>Wyeksportowano %n wyniki do %1</numerusform>
            <numerusform>Wyeksportowano %n wyników do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation>Zapisano raport klasy %1</translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation>Marklo</translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation>Skopiować wyniki?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation>Nie kopiuj</translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation>Zbieranie wyłączone: proszę wybrać lub utworzyć plik klucza („Plik › Plik klucza...”).</translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation>Zbieranie wyników dla identyfikatora programu „%1” (grupa %2, port UDP %3).</translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation>Sala: %1.</translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation>Sala: %1 (nazwa jeszcze nie nadana: „Plik › Ustawienia”).</translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation>Baza danych: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation>Lekcja: %1.</translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation>Wyniki czekają</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n wynik czeka na bazę danych.

Jest przechowywany w %1 i zostanie zapisany, gdy Marklo uruchomi się ponownie i połączy z bazą danych.</numerusform>
            <numerusform>%n wyniki czekają na bazę danych.

Są przechowywane w %1 i zostaną zapisane, gdy Marklo uruchomi się ponownie i połączy z bazą danych.</numerusform>
            <numerusform>%n wyników czeka na bazę danych.

Są przechowywane w %1 i zostaną zapisane, gdy Marklo uruchomi się ponownie i połączy z bazą danych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Czekaj dalej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>W&amp;yniki</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Klasa</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Ta lekcja: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Dzisiaj, %1</translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation>Wynik pochodzi z innej sali: %1.</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Wszystkie wyniki</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Raport klasy</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation>
            <numerusform>Skopiować %n wynik z %1 do %2 wraz z listą klasy (sala %3) i innymi zapisami imion? Wyniki i imiona, które już są w %2, nie są kopiowane ponownie.</numerusform>
            <numerusform>Skopiować %n wyniki z %1 do %2 wraz z listą klasy (sala %3) i innymi zapisami imion? Wyniki i imiona, które już są w %2, nie są kopiowane ponownie.</numerusform>
            <numerusform>Skopiować %n wyników z %1 do %2 wraz z listą klasy (sala %3) i innymi zapisami imion? Wyniki i imiona, które już są w %2, nie są kopiowane ponownie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Oczekiwanie na bazę danych: %1...</translation>
    </message>
    <message>
        <source>S&amp;chool&apos;s Systems</source>
        <translation>&amp;Systemy szkolne</translation>
    </message>
    <message>
        <source>&amp;Import a Class List...</source>
        <translation>&amp;Importuj listę klasy...</translation>
    </message>
    <message>
        <source>Export a &amp;Workbook (.xlsx)...</source>
        <translation>Eksportuj &amp;skoroszyt (.xlsx)...</translation>
    </message>
    <message>
        <source>Export Grades for &amp;Moodle...</source>
        <translation>Eksportuj oceny do &amp;Moodle...</translation>
    </message>
    <message>
        <source>Export a &amp;OneRoster Gradebook...</source>
        <translation>Eksportuj dziennik ocen &amp;OneRoster...</translation>
    </message>
    <message>
        <source>Export a &amp;Pupil&apos;s Data...</source>
        <translation>Eksportuj &amp;dane ucznia...</translation>
    </message>
    <message>
        <source>&amp;Erase a Pupil...</source>
        <translation>&amp;Wymaż dane ucznia...</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importuj listę klasy</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)</source>
        <translation>Listy klas (*.csv *.txt);;Manifest OneRoster (manifest.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Importing the class list</source>
        <translation>Importowanie listy klasy</translation>
    </message>
    <message>
        <source>The latest round</source>
        <translation>Ostatnia runda</translation>
    </message>
    <message>
        <source>The best round</source>
        <translation>Najlepsza runda</translation>
    </message>
    <message>
        <source>The average of the rounds</source>
        <translation>Średnia z rund</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Oceny</translation>
    </message>
    <message>
        <source>Each practice mode&apos;s grade is:</source>
        <translation>Ocena w każdym trybie ćwiczeń to:</translation>
    </message>
    <message>
        <source>Export a Workbook</source>
        <translation>Eksportuj skoroszyt</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Skoroszyty (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Grades for Moodle</source>
        <translation>Eksportuj oceny do Moodle</translation>
    </message>
    <message>
        <source>Export a OneRoster Gradebook (a folder)</source>
        <translation>Eksportuj dziennik ocen OneRoster (folder)</translation>
    </message>
    <message>
        <source>Exporting the grades</source>
        <translation>Eksportowanie ocen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <translation>Uczeń:</translation>
    </message>
    <message>
        <source>Export a Pupil&apos;s Data</source>
        <translation>Eksportuj dane ucznia</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the pupil&apos;s data</source>
        <translation>Eksportowanie danych ucznia</translation>
    </message>
    <message>
        <source>Erase a Pupil</source>
        <translation>Wymaż dane ucznia</translation>
    </message>
    <message>
        <source>Finding the pupil&apos;s data</source>
        <translation>Wyszukiwanie danych ucznia</translation>
    </message>
    <message>
        <source>No pupil named %1 is in %2.</source>
        <translation>W sali %2 nie ma ucznia o imieniu %1.</translation>
    </message>
    <message>
        <source>Erase everything stored about %1 in %2: %3? This cannot be undone. Afterwards only the date and the number of rows erased remain.</source>
        <translation>Wymazać wszystko, co jest zapisane o uczniu %1 w sali %2: %3? Tej operacji nie można cofnąć. Potem pozostaną tylko data i liczba wymazanych wierszy.</translation>
    </message>
    <message>
        <source>Erasing the pupil</source>
        <translation>Wymazywanie danych ucznia</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>Wymazano dane ucznia %1: %2</translation>
    </message>
    <message>
        <source>Removing old results</source>
        <translation>Usuwanie starych wyników</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation>Uczeń: %1</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatni</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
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
        <translation>Raport klasy: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation>%1
Spoza listy klasy (sala %2)</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Uczeń</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Zegar ucznia</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Odebrano</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation>Aby przechowywać wyniki na tym komputerze, proszę pozostawić pole „Baza danych” puste. Dla wspólnego szkolnego serwera PostgreSQL należy wpisać postgresql://użytkownik@serwer/baza; hasło należy umieścić w ~/.pgpass, nigdy tutaj.</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Sala:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Baza danych:</translation>
    </message>
    <message>
        <source>Keep every result</source>
        <translation>bez ograniczeń</translation>
    </message>
    <message>
        <source> months</source>
        <translation> mies.</translation>
    </message>
    <message>
        <source>Results older than this are removed at start and once a day.</source>
        <translation>Starsze wyniki są usuwane przy uruchomieniu programu i raz dziennie.</translation>
    </message>
    <message>
        <source>Keep results for:</source>
        <translation>Przechowywanie wyników:</translation>
    </message>
</context>
<context>
    <name>tallimo::store</name>
    <message>
        <source>Cannot read the journal %1</source>
        <translation>Nie można odczytać dziennika %1</translation>
    </message>
    <message>
        <source>A running Marklo still holds results of this pupil in its journal %1; try again once they are stored or Marklo is closed</source>
        <translation>Uruchomiony program Marklo wciąż przechowuje wyniki tego ucznia w swoim dzienniku %1; należy spróbować ponownie, gdy zostaną zapisane w bazie danych albo Marklo zostanie zamknięty</translation>
    </message>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Nie można zapisać dziennika %1</translation>
    </message>
    <message>
        <source>Cannot update the class list</source>
        <translation>Nie można zaktualizować listy klasy</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Nie można rozpocząć transakcji</translation>
    </message>
</context>
<context>
    <name>tallimo::store::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation>Nie można odczytać listy klasy</translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation>Nie można dodać ucznia</translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation>Uczeń musi mieć imię</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Nie można rozpocząć transakcji</translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation>Nie można dodać uczniów</translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation>Nie można usunąć ucznia</translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation>Inna pisownia imienia nie może być pusta</translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation>Nie można dodać innej pisowni imienia</translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation>Tego ucznia nie ma już na liście klasy</translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation>Nie można usunąć innej pisowni imienia</translation>
    </message>
</context>
<context>
    <name>tallimo::store::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Nie można zapisać dziennika %1</translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation>Wszystkie dzienniki obok %1 są używane przez inne programy.</translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation>brak odpowiedzi od %1 s</translation>
    </message>
</context>
</TS>
