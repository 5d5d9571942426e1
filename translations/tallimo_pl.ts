<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation>Ćwiczenie ułamków w rundach po dziesięć zadań z obrazkami</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation>Vumo Tallimo to program do ćwiczenia ułamków, przeznaczony dla uczniów w klasie. Uczeń wybiera jeden z pięciu trybów ćwiczeń i rozwiązuje rundę dziesięciu zadań wielokrotnego wyboru. Każde zadanie pokazuje obrazek, zadaje pytanie i podaje cztery ułamki do wyboru. Za dobrą odpowiedź jest punkt; po błędnej program pokazuje prawidłową odpowiedź, zanim przejdzie do następnego zadania. Na koniec rundy okno wyników pokazuje zdobyte punkty.</translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation>Pięć trybów ćwiczeń:</translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation>Rozpoznawanie ułamków: odczytywanie ułamka z tortu podzielonego na kolorowe kawałki</translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation>Szacowanie ułamków: szacowanie, jaką część całości pokazuje obrazek</translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation>Skracanie ułamków: zapisywanie ułamka w postaci nieskracalnej</translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation>Dodawanie ułamków: dodawanie ułamków pokazanych na obrazku</translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation>Odejmowanie ułamków: odejmowanie ułamków pokazanych na obrazku</translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation>W klasie nauczyciel może zbierać wyniki wszystkich uczniów na swoim komputerze przez sieć lokalną. Wyniki są wysyłane tylko wtedy, gdy szkoła zainstalowała plik klucza klasy, i tylko do programu zbierającego nauczyciela w tej samej sieci.</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>ułamki</translation>
    </message>
    <message>
        <source>maths</source>
        <translation>matematyka</translation>
    </message>
    <message>
        <source>school</source>
        <translation>szkoła</translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation>Pakiet instalacyjny z pozycją w menu aplikacji, ikoną i stronami podręcznika systemowego.</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation>Wybierz najlepszą odpowiedź.</translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation> Wynik ma być ułamkiem nieskracalnym.</translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation> Skróć wynik do postaci nieskracalnej.</translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation>Jaka część obrazka jest czerwona?</translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation>Jaka część obrazka jest żółta?</translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation>Jaka część obrazka jest zielona?</translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation>Jaka część obrazka jest fioletowa?</translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation>Jaka część obrazka jest niebieska?</translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation>Jaką częścią żółtego prostokąta jest niebieski prostokąt?</translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation>Jaka część obrazka jest szara?</translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation>Jaką część koła wycięto?</translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation>Jaka część koła została?</translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation>Oszacuj, jaka część baterii jest jeszcze naładowana.</translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation>Oszacuj, jaką część energii baterii już zużyto.</translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation>Jaka część obrazka jest różowa?</translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation>Jakiej części kuli brakuje?</translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation>Jaka część kuli została?</translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation>Jaka część tortu jest brązowa?</translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation>Jaka część tortu jest zielona?</translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation>Jaka część tortu jest żółta?</translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation>Jaka część tortu jest czerwona?</translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation>Jaka część tortu jest błękitna?</translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation>Jaka część tortu jest biała?</translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation>Jaka część tortu jest niebieska?</translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation>Jaka część tortu jest pomarańczowa?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation>Jaka część diagramu kołowego jest zielona?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation>Jaka część diagramu kołowego jest czerwona?</translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation>Skróć ułamek do postaci nieskracalnej.</translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation>Jaką częścią tortu jest jeden niebieski kawałek?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation>Jaką częścią tortu jest jeden brązowy kawałek?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation>Jaką częścią tortu jest jeden biały kawałek?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation>Jaką częścią tortu jest jeden pomarańczowy kawałek?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation>Jaką częścią tortu jest jeden czerwony kawałek?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation>Jaką częścią tortu jest jeden zielony kawałek?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each light blue piece constitute?</source>
        <translation>Jaką częścią tortu jest jeden błękitny kawałek?</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarań­czowy</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>różowy</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>błękitny</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>szary</translation>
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
    <name>Decoration</name>
    <message>
        <source>Vumo Tallimo</source>
        <translation>Vumo Tallimo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Diagram kołowy</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation>Ćwiczenia z ułamków</translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation>Ćwicz ułamki: rozpoznawaj, szacuj, skracaj, dodawaj i odejmuj</translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation>ułamki;matematyka;arytmetyka;szkoła;ćwiczenia;licznik;mianownik;skracanie;fractions;maths;math;</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation>Dodawanie ułamków</translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation>Szacowanie ułamków</translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation>Rozpoznawanie ułamków</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Skracanie ułamków</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Odejmowanie ułamków</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation>Witaj w Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation>Vumo Tallimo to program do ćwiczenia ułamków. Pokazuje ci obrazek i pytanie, a ty wybierasz właściwy ułamek spośród czterech odpowiedzi. Jest przeznaczony dla uczniów, którzy uczą się, czym są ułamki i jak na nich liczyć, w szkole lub w domu.</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Jak przebiega runda</translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation>1. W pierwszym oknie wybierz tryb ćwiczeń, na przykład „Rozpoznawanie ułamków”, i kliknij „Start”.
2. Obejrzyj obrazek i przeczytaj pytanie.
3. Kliknij odpowiedź, którą uważasz za dobrą, a potem kliknij „Sprawdź” (albo naciśnij klawisz Enter).
4. Za dobrą odpowiedź dostajesz punkt i od razu pojawia się następne zadanie.
5. Po błędnej odpowiedzi program pokazuje ci prawidłową odpowiedź. Przyjrzyj się jej, a potem kliknij „OK” albo naciśnij Enter, żeby iść dalej.
6. Runda ma dziesięć zadań. Na koniec widzisz, ile punktów na dziesięć możliwych udało ci się zdobyć. Kliknij „Ćwicz dalej”, żeby zagrać następną rundę, albo „Zakończ”, żeby skończyć.</translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation>Każda runda losuje dziesięć zadań i żadne zadanie nie powtarza się w tej samej rundzie, więc każda runda jest trochę inna.</translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation>Chcesz skończyć rundę wcześniej? Wybierz „Zakończ tę rundę” z menu „Plik”. Wrócisz do pierwszego okna, a runda nie zostanie oceniona.</translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation>Tematy po lewej stronie pozwalają przeczytać więcej. Tę pomoc możesz otworzyć w każdej chwili poleceniem „Pomoc Vumo Tallimo” z menu „Pomoc”, także w trakcie rundy; twoja runda na ciebie poczeka.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation>Vumo Tallimo ma pięć trybów ćwiczeń. Każdy ma własny zbiór zadań (od 42 do 60), a każde zadanie ma obrazek, który pomaga pomyśleć.</translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation>• Rozpoznawanie ułamków
Jaka część tortu jest czerwona? Każdy obrazek pokazuje tort podzielony na równe kawałki, a ty podajesz, jaką część tortu zajmuje jeden kolor, na przykład 3/4 albo 2/5. Od tego trybu najlepiej zacząć.</translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation>• Dodawanie ułamków
Obrazek pokazuje dodawanie dwóch ułamków, a ty wybierasz ich sumę. W niektórych zadaniach ułamki mają ten sam mianownik; w innych trzeba najpierw sprowadzić je do wspólnego mianownika.</translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation>• Odejmowanie ułamków
Obrazek pokazuje, jak od jednego ułamka odejmujemy drugi, a ty wybierasz, ile zostaje (różnicę).</translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation>• Skracanie ułamków
Ułamek w postaci nieskracalnej ma najmniejszy możliwy licznik i mianownik: 4/8 to tyle samo co 1/2. Niektóre zadania pokazują tort i pytają o jego kolorową część jako ułamek nieskracalny; w innych dostajesz ułamek do skrócenia.</translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation>• Szacowanie ułamków
Jaka część koła została? Ile energii zostało w baterii? Tutaj części nie są zaznaczone, więc szacujesz i wybierasz ułamek, który jest najbliżej.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktacja</translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation>Runda ma dziesięć zadań. Każda dobra odpowiedź to jeden punkt. Gdy odpowiesz źle, program pokaże ci prawidłową odpowiedź, zanim pójdziesz dalej, więc każdy błąd to okazja, żeby się czegoś nauczyć. Punkty widać w trakcie rundy i jeszcze raz na końcu.</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Dla nauczycieli</translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation>Program nie zapisuje żadnych ustawień ani plików na komputerze. Jeśli chcą Państwo zbierać wyniki uczniów, proszę zajrzeć do tematów „Częste pytania” i „Inne programy”.</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Wymagania systemowe</translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation>Vumo Tallimo 2.2 zbudowano z użyciem Qt 6; działa w systemach Linux, macOS i Windows.</translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation>• Linux: aktualna 64-bitowa dystrybucja z Qt 6.4 lub nowszym, na przykład Debian 12 albo Ubuntu 22.04 lub nowsze.
• macOS: wersja obsługiwana przez Qt 6 (zalecany macOS 11 Big Sur lub nowszy).
• Windows: Windows 10 lub Windows 11, 64-bitowy.</translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation>Potrzebne są też:</translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation>• Ekran o rozdzielczości co najmniej 800 × 600 pikseli.
• Mysz lub touchpad oraz klawiatura.
• Kilka megabajtów miejsca na dysku na program z obrazkami i dźwiękami oraz miejsce na Qt 6, jeśli nie jest jeszcze zainstalowane.</translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation>Dźwięk nie jest konieczny. Przez głośniki lub słuchawki słychać krótki dźwięk przy każdym kroku oraz przy dobrej i złej odpowiedzi. Na komputerze bez karty dźwiękowej program działa tak samo, tylko bez dźwięku.</translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation>Sieć też nie jest konieczna. Jest używana tylko wtedy, gdy nauczyciel zbiera wyniki programem Vumo Marklo (zob. „Inne programy”). Program nigdy sam nie łączy się z internetem.</translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation>Program musi pozostać razem ze swoimi plikami: obrazki, dźwięki i strony pomocy znajdują się w folderze „Resources” wewnątrz folderu programu i tam program ich szuka.</translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation>Co nowego w Vumo Tallimo 2.2?</translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation>• Działa w systemach Linux, macOS i Windows. Wersja 2.2 jest zbudowana z użyciem Qt 6 i w każdym systemie wygląda naturalnie, bo używa systemowej czcionki.
• Nowe obrazki i dźwięki. Wszystkie ilustracje, obrazki tytułowe i dźwięki zostały wykonane od nowa i wszystkie można swobodnie udostępniać (zob. „Zasady użytkowania”).
• Działa bez dźwięku. Na komputerze bez głośników lub karty dźwiękowej program po prostu działa bez dźwięku.
• Zbieranie wyników programem Vumo Marklo. W klasie, w której nauczyciel uruchomił program zbierający, okno wyników pyta o imię ucznia i przy zamykaniu wysyła wynik na komputer nauczyciela. Okno „O programie” informuje, czy zbieranie wyników jest włączone.
• Nowe strony pomocy, napisane dla uczniów i nauczycieli.</translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation>Pięć trybów ćwiczeń zachowuje swoje 254 zadania, więc uczniowie, którzy znają wcześniejszą wersję, znajdą wszystko tam, gdzie było.</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Częste pytania</translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation>Nie słyszę dźwięku. Co mogę zrobić?
Sprawdź, czy dźwięk w komputerze jest włączony i wystarczająco głośny oraz czy głośniki lub słuchawki są podłączone. Jeśli komputer nie ma działającej karty dźwiękowej, Vumo Tallimo działa bez dźwięku; z programem wszystko jest w porządku. W systemie Linux należy sprawdzić, czy system dźwięku (PulseAudio lub PipeWire) jest uruchomiony. Do ćwiczenia dźwięk nigdy nie jest potrzebny.</translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation>Brakuje obrazków albo pojawia się komunikat z liczbą, na przykład [500].
Obrazki są przechowywane w folderze „Resources” wewnątrz folderu programu („Vumo Tallimo.app”). Jeśli plik programu przeniesiono poza jego folder albo usunięto pliki z tego folderu, obrazki tytułowe pozostają puste, a brakujący lub uszkodzony plik obrazków zatrzymuje program z komunikatem, który kończy się liczbą w nawiasie kwadratowym. Należy zainstalować program ponownie i trzymać cały folder „Vumo Tallimo.app” razem. Jeśli komunikat się powtórzy, prosimy o wiadomość z tą liczbą (zob. „Pomoc techniczna”).</translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation>Jak wcześniej zakończyć rundę?
Wybierz „Zakończ tę rundę” z menu „Plik”. Wrócisz do wyboru trybu ćwiczeń; runda nie zostanie oceniona.</translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation>Czy mogę wybrać, ile zadań ma runda?
Nie. Każda runda ma dziesięć zadań, wylosowanych ze zbioru danego trybu, i żadne nie powtarza się w tej samej rundzie.</translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation>Czy program zapisuje moje wyniki?
Nie. Vumo Tallimo nie zapisuje żadnych plików. Twój wynik jest pokazywany na końcu każdej rundy. Nauczyciel może zbierać wyniki programem Vumo Marklo (zob. następne pytanie).</translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation>Jak nauczyciel może zbierać wyniki uczniów?
Wyniki można wysyłać przez sieć w klasie na komputer nauczyciela:
1. Na komputerze nauczyciela proszę uruchomić program zbierający „tallimo-collector” i utworzyć nim plik klucza: tallimo-collector --new-key-file MarkloKeyFile
2. Ten plik, nazwany dokładnie „MarkloKeyFile”, należy skopiować na komputer każdego ucznia do folderu, w którym jest „Vumo Tallimo.app”, tuż obok folderu programu.
3. Program zbierający musi działać na komputerze nauczyciela przez cały czas, gdy klasa ćwiczy: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
Gdy plik klucza jest na miejscu, okno „O programie” informuje: „Zgodność z Vumo Marklo jest aktywna.” Na koniec każdej rundy uczniowie wpisują swoje imię w oknie wyników, a wynik trafia do programu zbierającego, gdy klikną „Ćwicz dalej” lub „Zakończ”. Wszystkie komputery muszą być w tej samej sieci lokalnej. Więcej informacji podaje polecenie „tallimo-collector --help”.</translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation>Wynik nie dotarł do programu zbierającego.
Program zbierający musi być uruchomiony już w chwili, gdy runda się kończy; wyniki są wysyłane raz i nie są wysyłane ponownie. Należy sprawdzić, czy oba komputery są w tej samej sieci lokalnej i czy zapora sieciowa nauczyciela przepuszcza port UDP 5563.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation>Masz problem, pytanie albo pomysł? Napisz do nas, chętnie przeczytamy!</translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation>Adres: @TALLIMO_SUPPORT_EMAIL@</translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation>Żebyśmy mogli szybko znaleźć problem, napisz nam:</translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation>• wersję Vumo Tallimo (pokazuje ją okno „O programie” w menu „Pomoc”, na przykład „Wersja 2.2”);
• swój system i jego wersję, na przykład Windows 11, macOS 14 albo Debian 12;
• jakie kroki wykonano, czego się spodziewano i co stało się zamiast tego;
• dokładną treść każdego komunikatu programu, razem z liczbą w nawiasie kwadratowym, na przykład [500];
• zrzut ekranu, jeśli umiesz go zrobić.</translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Nowości, odpowiedzi i dostępne aktualizacje są w internecie pod adresem:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation>Nauczycieli, u których zbieranie wyników nie działa, prosimy też o informację, jak uruchomiono program zbierający i gdzie znajduje się plik klucza „MarkloKeyFile”.</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Zasady użytkowania</translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation>Vumo Tallimo jest bezpłatny. Można go używać w dowolnej liczbie klas i na dowolnej liczbie komputerów, dawać kopie uczniom oraz koleżankom i kolegom i udostępniać każdemu, w szkole i w domu.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation>Copyright © 2026 Vumo.
Vumo Tallimo jest wolnym oprogramowaniem: można go rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU (GNU General Public License) opublikowanej przez Free Software Foundation, w wersji 3 tej licencji lub (do wyboru) dowolnej późniejszej (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Vumo Tallimo jest rozpowszechniany w nadziei, że będzie użyteczny, ale BEZ JAKIEJKOLWIEK GWARANCJI, nawet domyślnej gwarancji PRZYDATNOŚCI HANDLOWEJ albo PRZYDATNOŚCI DO OKREŚLONEGO CELU. Szczegóły zawiera Powszechna Licencja Publiczna GNU: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation>Obrazki, dźwięki i teksty pomocy</translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation>Wszystkie ilustracje, obrazki, dźwięki i teksty pomocy wykonał sam projekt Vumo Tallimo; obrazki i dźwięki są rysowane i syntezowane z kodu źródłowego programu podczas jego budowania. Są udostępnione na licencji Creative Commons Uznanie autorstwa – Na tych samych warunkach 4.0 Międzynarodowe (CC BY-SA 4.0): można je kopiować, zmieniać i udostępniać, także we własnych materiałach dydaktycznych, pod warunkiem podania „Vumo Tallimo” jako źródła i udostępnienia zmian na tej samej licencji. https://creativecommons.org/licenses/by-sa/4.0/</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2 (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation>Vumo Tallimo zbudowano z użyciem Qt 6 (GNU LGPL w wersji 3), SDL2 (licencja zlib) i SQLite (domena publiczna). Każda z tych bibliotek zachowuje własną licencję.</translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Kod źródłowy i teksty licencji są dostępne pod adresem:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Inne programy</translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation>Vumo Marklo zbiera wyniki z Vumo Tallimo przez sieć w klasie. Gdy uczeń skończy rundę, wynik (imię, tryb ćwiczeń, punkty, godzina i data) trafia prosto na komputer nauczyciela. Marklo pokazuje każdy wynik zaraz po nadejściu i może go dopisać do pliku CSV, który otwiera każdy arkusz kalkulacyjny, dzięki czemu praca całej klasy jest w jednym miejscu, bez zbierania kartek.</translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation>Vumo Tallimo zawiera program zbierający „tallimo-collector”. Tworzy on plik klucza „MarkloKeyFile”, który włącza zbieranie wyników w Państwa klasie; temat „Częste pytania” opisuje trzy kroki jego konfiguracji.</translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation>Więcej informacji:
@TALLIMO_COLLECTOR_URL@</translation>
    </message>
    <message>
        <source>Vumo Marklo — collecting the class&apos;s results</source>
        <translation>Vumo Marklo — zbieranie wyników klasy</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>yellow box</source>
        <translation>żółty prostokąt</translation>
    </message>
    <message>
        <source>blue box</source>
        <translation>niebieski prostokąt</translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation>Ułamek 12/14 zapisany dużymi cyframi, pod nim pasek podzielony na czternaście równych części, z których dwanaście zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation>Ułamek 21/24 zapisany dużymi cyframi, pod nim pasek podzielony na dwadzieścia cztery równe części, z których dwadzieścia jeden zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation>Ułamek 5/10 zapisany dużymi cyframi, pod nim pasek podzielony na dziesięć równych części, z których pięć zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation>Ułamek 9/15 zapisany dużymi cyframi, pod nim pasek podzielony na piętnaście równych części, z których dziewięć zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation>Ułamek 4/12 zapisany dużymi cyframi, pod nim pasek podzielony na dwanaście równych części, z których cztery zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation>Ułamek 16/18 zapisany dużymi cyframi, pod nim pasek podzielony na osiemnaście równych części, z których szesnaście zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation>Ułamek 18/20 zapisany dużymi cyframi, pod nim pasek podzielony na dwadzieścia równych części, z których osiemnaście zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation>Ułamek 8/12 zapisany dużymi cyframi, pod nim pasek podzielony na dwanaście równych części, z których osiem zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation>Ułamek 15/21 zapisany dużymi cyframi, pod nim pasek podzielony na dwadzieścia jeden równych części, z których piętnaście zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation>Ułamek 22/24 zapisany dużymi cyframi, pod nim pasek podzielony na dwadzieścia cztery równe części, z których dwadzieścia dwie zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation>Ułamek 12/15 zapisany dużymi cyframi, pod nim pasek podzielony na piętnaście równych części, z których dwanaście zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation>Ułamek 10/14 zapisany dużymi cyframi, pod nim pasek podzielony na czternaście równych części, z których dziesięć zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation>Ułamek 14/16 zapisany dużymi cyframi, pod nim pasek podzielony na szesnaście równych części, z których czternaście zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation>Ułamek 48/50 zapisany dużymi cyframi, pod nim pasek podzielony na pięćdziesiąt równych części, z których czterdzieści osiem zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation>Ułamek 10/15 zapisany dużymi cyframi, pod nim pasek podzielony na piętnaście równych części, z których dziesięć zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation>Ułamek 6/9 zapisany dużymi cyframi, pod nim pasek podzielony na dziewięć równych części, z których sześć zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation>Ułamek 6/22 zapisany dużymi cyframi, pod nim pasek podzielony na dwadzieścia dwie równe części, z których sześć zamalowano na niebiesko.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation>Tort podzielony na osiem równych kawałków: dwa brązowe, dwa zielone, dwa błękitne, dwa czerwone.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation>Tort podzielony na osiem równych kawałków: dwa brązowe, jeden zielony, dwa żółte, dwa czerwone, jeden błękitny.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation>Tort podzielony na dziesięć równych kawałków: trzy brązowe, dwa błękitne, dwa żółte, jeden zielony, dwa czerwone.</translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation>Dwa osobne torty. Lewy tort podzielony na dziesięć równych kawałków: cztery brązowe, jeden błękitny, pięć zielonych. Prawy tort podzielony na siedem równych kawałków: jeden biały, trzy czerwone, trzy pomarańczowe.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation>Tort podzielony na dziesięć równych kawałków: pięć brązowych, dwa żółte, trzy zielone.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation>Tort podzielony na dwanaście równych kawałków: cztery brązowe, trzy białe, dwa żółte, trzy czerwone.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation>Tort podzielony na dwanaście równych kawałków: dziewięć żółtych, trzy czerwone.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation>Tort podzielony na dwanaście równych kawałków: jedenaście żółtych, jeden czerwony.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation>Tort podzielony na pięć równych kawałków: cztery niebieskie, jeden zielony.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation>Tort podzielony na pięć równych kawałków: dwa zielone, trzy niebieskie.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation>Tort podzielony na cztery równe kawałki: dwa zielone, jeden czerwony, jeden żółty.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation>Tort podzielony na cztery równe kawałki: dwa pomarańczowe, jeden zielony, jeden biały.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation>Tort podzielony na cztery równe kawałki: trzy pomarańczowe, jeden zielony.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation>Tort podzielony na cztery równe kawałki: cztery pomarańczowe.</translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation>Tort podzielony na siedem równych kawałków: trzy czerwone, dwa zielone, dwa żółte.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation>Tort podzielony na osiem równych kawałków: trzy zielone, dwa błękitne, dwa brązowe, jeden czerwony.</translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation>Piłka plażowa podzielona na sześć równych części: trzy czerwone, trzy żółte.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation>Siatka z dziewięciu równych kwadratów w trzech rzędach po trzy: trzy czerwone, sześć zielonych.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation>Siatka z dziewięciu równych kwadratów w trzech rzędach po trzy: trzy żółte, trzy czerwone, trzy zielone.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation>Siatka z dziewięciu równych kwadratów w trzech rzędach po trzy: trzy żółte, sześć czerwonych.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation>Siatka z dziewięciu równych kwadratów w trzech rzędach po trzy: pięć czerwonych, trzy zielone, jeden żółty.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation>Sześciokąt z sześciu równych trójkątów: trzy fioletowe, dwa żółte, jeden zielony.</translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation>Siatka z czterech równych kwadratów w dwóch rzędach po dwa: trzy czerwone, jeden niebieski.</translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation>Niebieski prostokąt obok żółtego prostokąta tej samej wysokości. Niebieski prostokąt jest o połowę węższy od żółtego.</translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation>Siatka z ośmiu równych kwadratów w dwóch rzędach po cztery: cztery szare, cztery fioletowe.</translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation>Koło, z którego wycięto ćwiartkę; przerywana linia pokazuje brakujący kawałek.</translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation>Bateria z dziesięciu równych ogniw; naładowane jest jedno z nich.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation>Bateria z czterech równych ogniw; naładowane jest jedno z nich.</translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation>Bateria z trzech równych ogniw; naładowane jest jedno z nich.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation>Bateria z czterech równych ogniw; naładowane są dwa z nich.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation>Bateria z czterech równych ogniw; naładowane są trzy z nich.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation>Sześciokąt z sześciu równych trójkątów: pięć zielonych, jeden żółty.</translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation>Piłka plażowa podzielona na cztery równe części: jedna niebieska, trzy zielone.</translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation>Flaga z czterech równych pionowych pasów, od lewej: różowy, różowy, niebieski, różowy; czyli trzy różowe, jeden niebieski.</translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation>Flaga z trzech równych poziomych pasów, od góry: niebieski, różowy, niebieski; czyli dwa niebieskie, jeden różowy.</translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation>Piłka plażowa podzielona na osiem równych części: cztery zielone, cztery niebieskie.</translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation>Siatka z szesnastu równych kwadratów w czterech rzędach po cztery: osiem różowych, osiem niebieskich.</translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation>Siatka z dziesięciu równych kwadratów w dwóch rzędach po pięć: dziewięć niebieskich, jeden zielony.</translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation>Kula, z której wycięto połowę.</translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation>Kula, z której wycięto ćwiartkę.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation>Sześciokąt z sześciu równych trójkątów: trzy żółte, trzy fioletowe.</translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi suma 2/8 plus 4/8? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których dwa zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 1/2 plus 1/3? Pod pierwszym ułamkiem tort podzielony na dwa równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na trzy równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 1/3 plus 1/3? Pod pierwszym ułamkiem tort podzielony na trzy równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na trzy równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi suma 1/4 plus 2/4? Pod pierwszym ułamkiem tort podzielony na cztery równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 1/2 plus 1/4? Pod pierwszym ułamkiem tort podzielony na dwa równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 2/10 plus 3/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których dwa zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 1/6 plus 1/6? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 1/7 plus 3/14? Pod pierwszym ułamkiem tort podzielony na siedem równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na czternaście równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation>Ile wynosi suma 3/16 plus 7/16? Pod pierwszym ułamkiem tort podzielony na szesnaście równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na szesnaście równych kawałków, z których siedem zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 3/8 plus 1/4? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi suma 1/9 plus 2/9? Pod pierwszym ułamkiem tort podzielony na dziewięć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi suma 1/10 plus 4/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi suma 3/11 plus 5/11? Pod pierwszym ułamkiem tort podzielony na jedenaście równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na jedenaście równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 1/3 plus 1/4? Pod pierwszym ułamkiem tort podzielony na trzy równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi suma 1/6 plus 2/3? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na trzy równe kawałki, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Ile wynosi suma 3/12 plus 7/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których siedem zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 1/2 plus 1/5? Pod pierwszym ułamkiem tort podzielony na dwa równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na pięć równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi suma 1/6 plus 2/6? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi suma 5/12 plus 5/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których pięć zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 2/7 plus 3/7? Pod pierwszym ułamkiem tort podzielony na siedem równych kawałków, z których dwa zamalowano na niebiesko; pod drugim tort podzielony na siedem równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 1/8 plus 3/8? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 3/10 plus 3/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 1/2 plus 3/8? Pod pierwszym ułamkiem tort podzielony na dwa równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi suma 3/10 plus 5/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi suma 1/6 plus 4/6? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 1/6 plus 3/6? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi suma 3/14 plus 4/14? Pod pierwszym ułamkiem tort podzielony na czternaście równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na czternaście równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 1/8 plus 1/2? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na dwa równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi suma 2/9 plus 4/9? Pod pierwszym ułamkiem tort podzielony na dziewięć równych kawałków, z których dwa zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi suma 3/10 plus 4/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi suma 1/12 plus 5/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi suma 1/8 plus 5/8? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi suma 1/9 plus 5/9? Pod pierwszym ułamkiem tort podzielony na dziewięć równych kawałków, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi suma 4/10 plus 2/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których cztery zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi suma 5/8 plus 1/4? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których pięć zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi suma 3/8 plus 3/8? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Ile wynosi suma 2/12 plus 7/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których dwa zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których siedem zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 3/4 minus 1/2? Pod pierwszym ułamkiem tort podzielony na cztery równe kawałki, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na dwa równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 5/8 minus 1/4? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których pięć zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 1/4 minus 1/8? Pod pierwszym ułamkiem tort podzielony na cztery równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 1/4 minus 1/16? Pod pierwszym ułamkiem tort podzielony na cztery równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na szesnaście równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 3/5 minus 2/5? Pod pierwszym ułamkiem tort podzielony na pięć równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na pięć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi różnica 7/10 minus 5/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których siedem zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi różnica 8/12 minus 5/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których osiem zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi różnica 1/2 minus 3/8? Pod pierwszym ułamkiem tort podzielony na dwa równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 1/2 minus 1/4? Pod pierwszym ułamkiem tort podzielony na dwa równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 7/8 minus 1/4? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których siedem zamalowano na niebiesko; pod drugim tort podzielony na cztery równe kawałki, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 3/4 minus 1/6? Pod pierwszym ułamkiem tort podzielony na cztery równe kawałki, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 4/5 minus 2/5? Pod pierwszym ułamkiem tort podzielony na pięć równych kawałków, z których cztery zamalowano na niebiesko; pod drugim tort podzielony na pięć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi różnica 5/6 minus 3/6? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których pięć zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi różnica 6/7 minus 4/7? Pod pierwszym ułamkiem tort podzielony na siedem równych kawałków, z których sześć zamalowano na niebiesko; pod drugim tort podzielony na siedem równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 3/5 minus 1/5? Pod pierwszym ułamkiem tort podzielony na pięć równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na pięć równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi różnica 7/9 minus 4/9? Pod pierwszym ułamkiem tort podzielony na dziewięć równych kawałków, z których siedem zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 5/6 minus 2/6? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których pięć zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 5/6 minus 1/6? Pod pierwszym ułamkiem tort podzielony na sześć równych kawałków, z których pięć zamalowano na niebiesko; pod drugim tort podzielony na sześć równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 2/3 minus 2/9? Pod pierwszym ułamkiem tort podzielony na trzy równe kawałki, z których dwa zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 1/2 minus 1/5? Pod pierwszym ułamkiem tort podzielony na dwa równe kawałki, z których jeden zamalowano na niebiesko; pod drugim tort podzielony na pięć równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi różnica 7/8 minus 3/8? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których siedem zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi różnica 8/9 minus 5/9? Pod pierwszym ułamkiem tort podzielony na dziewięć równych kawałków, z których osiem zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi różnica 9/10 minus 4/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których dziewięć zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 3/4 minus 1/8? Pod pierwszym ułamkiem tort podzielony na cztery równe kawałki, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 7/8 minus 2/8? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których siedem zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 3/8 minus 2/8? Pod pierwszym ułamkiem tort podzielony na osiem równych kawałków, z których trzy zamalowano na niebiesko; pod drugim tort podzielony na osiem równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi różnica 9/11 minus 4/11? Pod pierwszym ułamkiem tort podzielony na jedenaście równych kawałków, z których dziewięć zamalowano na niebiesko; pod drugim tort podzielony na jedenaście równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 8/9 minus 2/9? Pod pierwszym ułamkiem tort podzielony na dziewięć równych kawałków, z których osiem zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 5/9 minus 2/9? Pod pierwszym ułamkiem tort podzielony na dziewięć równych kawałków, z których pięć zamalowano na niebiesko; pod drugim tort podzielony na dziewięć równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Ile wynosi różnica 8/10 minus 3/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których osiem zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których trzy zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 6/10 minus 1/10? Pod pierwszym ułamkiem tort podzielony na dziesięć równych kawałków, z których sześć zamalowano na niebiesko; pod drugim tort podzielony na dziesięć równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Ile wynosi różnica 11/12 minus 5/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których jedenaście zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których pięć zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation>Ile wynosi różnica 10/12 minus 1/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których dziesięć zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których jeden zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation>Ile wynosi różnica 12/15 minus 7/15? Pod pierwszym ułamkiem tort podzielony na piętnaście równych kawałków, z których dwanaście zamalowano na niebiesko; pod drugim tort podzielony na piętnaście równych kawałków, z których siedem zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation>Ile wynosi różnica 11/12 minus 2/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, z których jedenaście zamalowano na niebiesko; pod drugim tort podzielony na dwanaście równych kawałków, z których dwa zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The difference 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation>Ile wynosi różnica 14/15 minus 4/15? Pod pierwszym ułamkiem tort podzielony na piętnaście równych kawałków, z których czternaście zamalowano na niebiesko; pod drugim tort podzielony na piętnaście równych kawałków, z których cztery zamalowano na pomarańczowo.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, with two of the twelve pieces shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, with four of the twelve pieces shaded orange.</source>
        <translation>Ile wynosi suma 1/6 plus 4/12? Pod pierwszym ułamkiem tort podzielony na dwanaście równych kawałków, które pogrubione linie łączą w sześć części; dwa z dwunastu kawałków zamalowano na niebiesko. Pod drugim tort podzielony na dwanaście równych kawałków, które pogrubione linie łączą w sześć części; cztery z dwunastu kawałków zamalowano na pomarańczowo.</translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation>Zmieniono nazwę programu.  Błąd. [%1]</translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation>Zasoby programu są uszkodzone. [%1]</translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation>Brak pliku ProgramResources albo jest on uszkodzony.  [%1]</translation>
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
    <name>ResultsText</name>
    <message>
        <source>Skill Level %1: %2</source>
        <translation>Poziom %1: %2</translation>
    </message>
    <message>
        <source>You scored %1 correct out of %2 questions.</source>
        <translation>Poprawne odpowiedzi: %1 z %2.</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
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
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Zakończ Vumo Tallimo</translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation>Ta wersja programu wymaga systemu Mac OS X 10.7 lub nowszego.</translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation>Tu pojawi się pytanie.</translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation>Punkty: -</translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation>Pozostało zadań: -</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Ilustracja</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation>Prawidłowa odpowiedź to -/-.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Linia podziału</translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation>Prawidłowa odpowiedź to %1.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punkty: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Pozostało zadań: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Zakończ tę rundę</translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Zakończ Vumo Tallimo</translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation>Pomoc Vumo Tallimo</translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation>O programie Vumo Tallimo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation>Pytania i uwagi prosimy wysyłać na adres</translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation>Informacje i dostępne aktualizacje są w internecie pod adresem</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation>Copyright © 2026 Vumo. Wolne oprogramowanie na licencji GNU GPL.</translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation>Zgodność z Vumo Marklo jest aktywna.</translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation>Automatyczne zbieranie wyników programem Vumo Marklo.</translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation>Wybierz tryb ćwiczeń.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Uwaga</translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation>Vumo Tallimo: wybierz tryb ćwiczeń</translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation>Wersja -.-</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Wymagania systemowe</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Co nowego w tej wersji?</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Częste pytania</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Pomoc techniczna</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Zasady użytkowania</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Inne programy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation>Ćwicz dalej</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Twoje imię</translation>
    </message>
</context>
</TS>
