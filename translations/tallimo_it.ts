<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Practise fractions in rounds of ten pictured problems</source>
        <translation>Esercitarsi con le frazioni in serie di dieci problemi illustrati</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a drill program for fractions, made for pupils in a classroom. A pupil picks one of five practice modes and answers a round of ten multiple-choice problems. Each problem shows a picture, asks a question and offers four fractions. A right answer scores; after a wrong one the program shows the correct answer before the next problem. The results window shows the score at the end of the round.</source>
        <translation>Vumo Tallimo è un programma di esercizi sulle frazioni, pensato per gli alunni in classe. L&apos;alunno sceglie una delle cinque modalità di esercizio e risponde a una serie di dieci problemi a scelta multipla. Ogni problema mostra un&apos;immagine, pone una domanda e propone quattro frazioni. Una risposta giusta vale un punto; dopo una risposta sbagliata il programma mostra la risposta corretta prima del problema successivo. Alla fine della serie, la finestra dei risultati mostra il punteggio.</translation>
    </message>
    <message>
        <source>The five practice modes:</source>
        <translation>Le cinque modalità di esercizio:</translation>
    </message>
    <message>
        <source>In a classroom, the teacher can collect every pupil&apos;s results on the teacher&apos;s own computer over the local network. Results are sent only when the school has installed a classroom key file, and only to the teacher&apos;s collector on the same network.</source>
        <translation>In classe, l&apos;insegnante può raccogliere i risultati di ogni alunno sul proprio computer attraverso la rete locale. I risultati vengono inviati solo se la scuola ha installato un file chiave della classe, e solo al programma di raccolta dell&apos;insegnante sulla stessa rete.</translation>
    </message>
    <message>
        <source>Installable package with a desktop menu entry, an icon and manual pages.</source>
        <translation>Pacchetto installabile con una voce nel menu del desktop, un&apos;icona e pagine di manuale.</translation>
    </message>
    <message>
        <source>Simple Recognition: reading a fraction off a pie cut into coloured pieces</source>
        <translation>Riconoscere le frazioni: leggere una frazione su una torta divisa in fette colorate</translation>
    </message>
    <message>
        <source>Estimate Fractional Values: estimating what part of a whole a picture shows</source>
        <translation>Stimare le frazioni: stimare quale frazione di un intero mostra un&apos;immagine</translation>
    </message>
    <message>
        <source>Reduce Fractions: writing a fraction in lowest terms</source>
        <translation>Ridurre ai minimi termini: scrivere una frazione ridotta ai minimi termini</translation>
    </message>
    <message>
        <source>Addition Practice: adding fractions shown in a picture</source>
        <translation>Addizioni: sommare frazioni mostrate in un&apos;immagine</translation>
    </message>
    <message>
        <source>Subtraction Practice: subtracting fractions shown in a picture</source>
        <translation>Sottrazioni: sottrarre frazioni mostrate in un&apos;immagine</translation>
    </message>
    <message>
        <source>fractions</source>
        <translation>frazioni</translation>
    </message>
    <message>
        <source>maths</source>
        <translation>matematica</translation>
    </message>
    <message>
        <source>school</source>
        <translation>scuola</translation>
    </message>
</context>
<context>
    <name>Bank</name>
    <message>
        <source>Select the best answer.</source>
        <translation>Scegli la risposta migliore.</translation>
    </message>
    <message>
        <source> Answer should be in reduced form.</source>
        <translation> Scrivi la risposta ridotta ai minimi termini.</translation>
    </message>
    <message>
        <source> Reduce answer to the lowest possible equivalent fraction.</source>
        <translation> Riduci la risposta ai minimi termini.</translation>
    </message>
    <message>
        <source>What part of the illustration is red?</source>
        <translation>Quale frazione dell&apos;immagine è rossa?</translation>
    </message>
    <message>
        <source>What part of the illustration is yellow?</source>
        <translation>Quale frazione dell&apos;immagine è gialla?</translation>
    </message>
    <message>
        <source>What part of the illustration is green?</source>
        <translation>Quale frazione dell&apos;immagine è verde?</translation>
    </message>
    <message>
        <source>What part of the illustration is purple?</source>
        <translation>Quale frazione dell&apos;immagine è viola?</translation>
    </message>
    <message>
        <source>What part of the illustration is blue?</source>
        <translation>Quale frazione dell&apos;immagine è blu?</translation>
    </message>
    <message>
        <source>What is the size of the blue box as related to the yellow box?</source>
        <translation>Quale frazione del rettangolo giallo è il rettangolo blu?</translation>
    </message>
    <message>
        <source>What part of the illustration is gray?</source>
        <translation>Quale frazione dell&apos;immagine è grigia?</translation>
    </message>
    <message>
        <source>How much of the circle has been removed?</source>
        <translation>Quale frazione del cerchio è stata tolta?</translation>
    </message>
    <message>
        <source>How much of the circle remains?</source>
        <translation>Quale frazione del cerchio rimane?</translation>
    </message>
    <message>
        <source>Estimate the charge remaining in the battery.</source>
        <translation>Stima quanta carica rimane nella batteria.</translation>
    </message>
    <message>
        <source>Estimate the amount of battery power already used.</source>
        <translation>Stima quanta carica della batteria è già stata consumata.</translation>
    </message>
    <message>
        <source>What part of the illustration is pink?</source>
        <translation>Quale frazione dell&apos;immagine è rosa?</translation>
    </message>
    <message>
        <source>What portion of the sphere is missing?</source>
        <translation>Quale frazione della sfera manca?</translation>
    </message>
    <message>
        <source>What portion of the sphere remains?</source>
        <translation>Quale frazione della sfera rimane?</translation>
    </message>
    <message>
        <source>What fraction of the pie is brown?</source>
        <translation>Quale frazione della torta è marrone?</translation>
    </message>
    <message>
        <source>What fraction of the pie is green?</source>
        <translation>Quale frazione della torta è verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie is yellow?</source>
        <translation>Quale frazione della torta è gialla?</translation>
    </message>
    <message>
        <source>What fraction of the pie is red?</source>
        <translation>Quale frazione della torta è rossa?</translation>
    </message>
    <message>
        <source>What fraction of the pie is light blue?</source>
        <translation>Quale frazione della torta è azzurra?</translation>
    </message>
    <message>
        <source>What fraction of the pie is white?</source>
        <translation>Quale frazione della torta è bianca?</translation>
    </message>
    <message>
        <source>What fraction of the pie is blue?</source>
        <translation>Quale frazione della torta è blu?</translation>
    </message>
    <message>
        <source>What fraction of the pie is orange?</source>
        <translation>Quale frazione della torta è arancione?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is green?</source>
        <translation>Quale frazione del grafico a torta è verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie chart is red?</source>
        <translation>Quale frazione del grafico a torta è rossa?</translation>
    </message>
    <message>
        <source>Reduce the fraction to the lowest possible equivalent.</source>
        <translation>Riduci la frazione ai minimi termini.</translation>
    </message>
    <message>
        <source>What fraction of the pie does each blue piece constitute?</source>
        <translation>Quale frazione della torta rappresenta ogni fetta blu?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each brown piece constitute?</source>
        <translation>Quale frazione della torta rappresenta ogni fetta marrone?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each white piece constitute?</source>
        <translation>Quale frazione della torta rappresenta ogni fetta bianca?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each orange piece constitute?</source>
        <translation>Quale frazione della torta rappresenta ogni fetta arancione?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each red piece constitute?</source>
        <translation>Quale frazione della torta rappresenta ogni fetta rossa?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each green piece constitute?</source>
        <translation>Quale frazione della torta rappresenta ogni fetta verde?</translation>
    </message>
    <message>
        <source>What fraction of the pie does each light blue piece constitute?</source>
        <translation>Quale frazione della torta rappresenta ogni fetta azzurra?</translation>
    </message>
</context>
<context>
    <name>Colour</name>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>grigio</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>un messaggio con il punteggio</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>troppo corto per l&apos;intestazione di un messaggio</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>più grande di un messaggio con il punteggio</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>il campo della lunghezza non corrisponde alla dimensione</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>non è un messaggio con il punteggio (numero di comando errato)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>il testo non è UTF-8 valido</translation>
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
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Pie chart</source>
        <translation>Grafico a torta</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Fraction Drill</source>
        <translation>Esercizi sulle frazioni</translation>
    </message>
    <message>
        <source>Practise fractions: recognise, estimate, reduce, add and subtract</source>
        <translation>Esercitarsi con le frazioni: riconoscere, stimare, ridurre, addizionare e sottrarre</translation>
    </message>
    <message>
        <source>fractions;maths;math;arithmetic;school;drill;practice;</source>
        <translation>frazioni;matematica;aritmetica;scuola;esercizi;numeratore;denominatore;</translation>
    </message>
</context>
<context>
    <name>DrillWindow</name>
    <message>
        <source>Addition Practice</source>
        <translation>Esercizi di addizione</translation>
    </message>
    <message>
        <source>Estimation Practice</source>
        <translation>Esercizi di stima</translation>
    </message>
    <message>
        <source>Recognition Practice</source>
        <translation>Esercizi di riconoscimento</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Ridurre ai minimi termini</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Esercizi di sottrazione</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Welcome to Vumo Tallimo 2.2</source>
        <translation>Benvenuto in Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>Vumo Tallimo is a practice program for fractions. It shows you a picture and a question, and you choose the right fraction from four answers. It is made for pupils who are learning what fractions mean and how to work with them, in class or at home.</source>
        <translation>Vumo Tallimo è un programma per esercitarsi con le frazioni. Ti mostra un&apos;immagine e una domanda, e tu scegli la frazione giusta fra quattro risposte. È pensato per gli alunni che stanno imparando che cosa sono le frazioni e come si usano, in classe o a casa.</translation>
    </message>
    <message>
        <source>How a round goes</source>
        <translation>Come si svolge una serie</translation>
    </message>
    <message>
        <source>1. Choose a practice mode in the first window, for example &quot;Simple Recognition&quot;, and click Begin.
2. Look at the picture and read the question.
3. Click the answer you think is right, then press Enter (or Return).
4. A right answer scores a point, and the next problem follows at once.
5. After a wrong answer the program shows you the correct answer. Look at it, then click OK or press Enter to go on.
6. A round has ten problems. At the end you see your score out of ten. Click &quot;More Practice&quot; for another round, or &quot;Quit&quot; to stop.</source>
        <translation>1. Nella prima finestra scegli una modalità di esercizio, per esempio «Riconoscere le frazioni», e fai clic su «Inizia».
2. Guarda l&apos;immagine e leggi la domanda.
3. Fai clic sulla risposta che ritieni giusta, poi fai clic su «Conferma» o premi il tasto Invio.
4. Una risposta giusta vale un punto, e subito arriva il problema successivo.
5. Dopo una risposta sbagliata il programma ti mostra la risposta corretta. Guardala, poi fai clic su «OK» o premi Invio per andare avanti.
6. Una serie ha dieci problemi. Alla fine vedi quante risposte giuste hai dato su dieci. Fai clic su «Un&apos;altra serie» per ricominciare, oppure su «Esci» per smettere.</translation>
    </message>
    <message>
        <source>Every round picks ten problems at random, and no problem comes twice in the same round, so each round is a little different.</source>
        <translation>Ogni serie sceglie dieci problemi a caso, e nessun problema compare due volte nella stessa serie: così ogni serie è un po&apos; diversa.</translation>
    </message>
    <message>
        <source>Want to stop a round early? Choose &quot;End This Round&quot; from the File menu. You go back to the first window, and the round is not scored.</source>
        <translation>Vuoi fermare una serie prima della fine? Scegli «Interrompi questa serie» nel menu File. Torni alla prima finestra, e la serie non viene valutata.</translation>
    </message>
    <message>
        <source>Use the topics on the left to read more. You can open this help at any time with &quot;Vumo Tallimo Help&quot; in the Help menu, also in the middle of a round; your round waits for you.</source>
        <translation>Usa gli argomenti a sinistra per saperne di più. Puoi aprire questa guida in qualsiasi momento con «Guida di Vumo Tallimo» nel menu Aiuto, anche nel mezzo di una serie: la serie ti aspetta.</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informazioni generali</translation>
    </message>
    <message>
        <source>Vumo Tallimo has five practice modes. Each one has its own collection of problems (between 42 and 60), and every problem has a picture to help you think.</source>
        <translation>Vumo Tallimo ha cinque modalità di esercizio. Ognuna ha la sua raccolta di problemi (da 42 a 60), e ogni problema ha un&apos;immagine che ti aiuta a ragionare.</translation>
    </message>
    <message>
        <source>• Simple Recognition
What fraction of the pie is red? Each picture shows a pie cut into equal pieces, and you name the fraction of it that has one colour, such as 3/4 or 2/5. This is the place to start.</source>
        <translation>• Riconoscere le frazioni
Quale frazione della torta è rossa? Ogni immagine mostra una torta divisa in fette uguali, e tu dici quale frazione della torta è di un certo colore, per esempio 3/4 o 2/5. È la modalità giusta per cominciare.</translation>
    </message>
    <message>
        <source>• Addition Practice
The picture shows two fractions being added, and you choose their sum. Some problems have the same denominator; others need a common denominator first.</source>
        <translation>• Addizioni
L&apos;immagine mostra due frazioni da addizionare, e tu scegli la loro somma. Alcuni problemi hanno lo stesso denominatore; in altri serve prima un denominatore comune.</translation>
    </message>
    <message>
        <source>• Subtraction Practice
The picture shows one fraction taken away from another, and you choose what is left.</source>
        <translation>• Sottrazioni
L&apos;immagine mostra una frazione da togliere a un&apos;altra, e tu scegli quello che resta (la differenza).</translation>
    </message>
    <message>
        <source>• Reduce Fractions
A fraction in its lowest terms uses the smallest numbers possible: 4/8 is the same amount as 1/2. Some problems show a pie and ask for its fraction in lowest terms; others give you a fraction to reduce.</source>
        <translation>• Ridurre ai minimi termini
Una frazione ridotta ai minimi termini (una frazione irriducibile) usa i numeri più piccoli possibili: 4/8 è la stessa quantità di 1/2. Alcuni problemi mostrano una torta e chiedono la frazione colorata, ridotta ai minimi termini; altri ti danno una frazione da ridurre.</translation>
    </message>
    <message>
        <source>• Estimate Fractional Values
How much of the circle remains? How much charge is left in the battery? Here the parts are not marked off, so you estimate and choose the fraction that comes closest.</source>
        <translation>• Stimare le frazioni
Quale frazione del cerchio rimane? Quanta carica resta nella batteria? Qui le parti non sono segnate: fai una stima e scegli la frazione che si avvicina di più.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>A round has ten problems. Each right answer scores one point. When you answer wrongly, the program shows the correct answer before you go on, so every mistake is a chance to learn. The score is shown during the round and again at the end.</source>
        <translation>Una serie ha dieci problemi. Ogni risposta giusta vale un punto. Quando sbagli, il programma ti mostra la risposta corretta prima di andare avanti, così ogni errore è un&apos;occasione per imparare. Il punteggio si vede durante la serie e di nuovo alla fine.</translation>
    </message>
    <message>
        <source>For teachers</source>
        <translation>Per gli insegnanti</translation>
    </message>
    <message>
        <source>The program keeps no settings and writes no files on the computer. If you would like to collect your pupils&apos; results, see &quot;Frequently Asked Questions&quot; and &quot;Other Titles&quot;.</source>
        <translation>Il programma non conserva impostazioni e non scrive file sul computer. Se desidera raccogliere i risultati dei Suoi alunni, veda «Domande frequenti» e «Altri programmi».</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisiti di sistema</translation>
    </message>
    <message>
        <source>Vumo Tallimo 2.2 is built with Qt 6 and runs on Linux, macOS and Windows.</source>
        <translation>Vumo Tallimo 2.2 è realizzato con Qt 6 e funziona su Linux, macOS e Windows.</translation>
    </message>
    <message>
        <source>• Linux: a current 64-bit distribution with Qt 6.4 or newer, for example Debian 12 or Ubuntu 22.04 or later.
• macOS: a version supported by Qt 6 (macOS 11 Big Sur or later is recommended).
• Windows: Windows 10 or Windows 11, 64-bit.</source>
        <translation>• Linux: una distribuzione attuale a 64 bit con Qt 6.4 o successivo, per esempio Debian 12 o Ubuntu 22.04 o successive.
• macOS: una versione supportata da Qt 6 (si consiglia macOS 11 Big Sur o successivo).
• Windows: Windows 10 o Windows 11, a 64 bit.</translation>
    </message>
    <message>
        <source>You also need:</source>
        <translation>Servono inoltre:</translation>
    </message>
    <message>
        <source>• A screen of at least 800 × 600 pixels.
• A mouse or touchpad, and a keyboard.
• A few megabytes of disk space for the program with its pictures and sounds, and room for Qt 6 where it is not installed already.</source>
        <translation>• Uno schermo di almeno 800 × 600 pixel.
• Un mouse o un touchpad, e una tastiera.
• Qualche megabyte di spazio su disco per il programma con le sue immagini e i suoi suoni, e lo spazio per Qt 6 dove non è già installato.</translation>
    </message>
    <message>
        <source>Sound is optional. With speakers or headphones you hear a short sound for each step and for right and wrong answers. On a computer without a sound device the program works just the same, silently.</source>
        <translation>Il suono è facoltativo. Con altoparlanti o cuffie si sente un breve suono a ogni passaggio e per le risposte giuste e sbagliate. Su un computer senza dispositivo audio il programma funziona allo stesso modo, senza suoni.</translation>
    </message>
    <message>
        <source>A network is optional too. It is only used when a teacher collects results with Vumo Marklo (see &quot;Other Titles&quot;). The program never connects to the internet by itself.</source>
        <translation>Anche la rete è facoltativa. Si usa solo quando un insegnante raccoglie i risultati con Vumo Marklo (vedi «Altri programmi»). Il programma non si collega mai a Internet da solo.</translation>
    </message>
    <message>
        <source>Keep the program together with its files: the pictures, sounds and help pages live in the &quot;Resources&quot; folder inside the program&apos;s bundle, and the program looks for them there.</source>
        <translation>Il programma va tenuto insieme ai suoi file: le immagini, i suoni e le pagine della guida si trovano nella cartella «Resources» all&apos;interno della cartella del programma («Vumo Tallimo.app»), ed è lì che il programma li cerca.</translation>
    </message>
    <message>
        <source>What&apos;s new in Vumo Tallimo 2.2?</source>
        <translation>Novità di Vumo Tallimo 2.2</translation>
    </message>
    <message>
        <source>• Runs on Linux, macOS and Windows. Version 2.2 is built with Qt 6 and looks at home on each system, using the system&apos;s own font.
• New pictures and sounds. Every illustration, title picture and sound has been made afresh, and all of them may be shared freely (see &quot;Use and Distribution&quot;).
• Works without sound. On a computer without speakers or a sound device the program simply runs silently.
• Score collection with Vumo Marklo. In a classroom where the teacher runs the collector, the results window asks for the pupil&apos;s name and sends the result to the teacher&apos;s computer when it closes. The About window tells you whether collection is switched on.
• New help pages, written for pupils and teachers.</source>
        <translation>• Funziona su Linux, macOS e Windows. La versione 2.2 è realizzata con Qt 6 e si integra in ogni sistema, usando il carattere del sistema stesso.
• Nuove immagini e nuovi suoni. Tutte le illustrazioni, le immagini del titolo e i suoni sono stati rifatti da capo, e si possono condividere liberamente (vedi «Uso e distribuzione»).
• Funziona senza suono. Su un computer senza altoparlanti o senza dispositivo audio il programma funziona semplicemente senza suoni.
• Raccolta dei punteggi con Vumo Marklo. In una classe dove l&apos;insegnante avvia il programma di raccolta, la finestra dei risultati chiede il nome dell&apos;alunno e, quando si chiude, invia il risultato al computer dell&apos;insegnante. La finestra «Informazioni su Vumo Tallimo» indica se la raccolta è attiva.
• Nuove pagine della guida, scritte per alunni e insegnanti.</translation>
    </message>
    <message>
        <source>The five practice modes keep their 254 problems, so pupils who know an earlier version will find everything where it was.</source>
        <translation>Le cinque modalità di esercizio conservano i loro 254 problemi: chi conosce una versione precedente troverà tutto al suo posto.</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>I hear no sound. What can I do?
Check that the computer&apos;s volume is up and not muted, and that speakers or headphones are connected. If the computer has no working sound device, Vumo Tallimo runs silently; nothing is wrong with the program. On Linux, make sure the sound system (PulseAudio or PipeWire) is running. Sound is never needed to practise.</source>
        <translation>Non sento nessun suono. Che cosa posso fare?
Controlla che il volume del computer sia alzato e non disattivato, e che gli altoparlanti o le cuffie siano collegati. Se il computer non ha un dispositivo audio funzionante, Vumo Tallimo funziona senza suoni: il programma non ha nessun problema. Su Linux, verificare che il sistema audio (PulseAudio o PipeWire) sia in esecuzione. Per esercitarsi il suono non serve mai.</translation>
    </message>
    <message>
        <source>Pictures are missing, or a message with a number like [500] appears.
The pictures are kept in the &quot;Resources&quot; folder inside the program&apos;s bundle (&quot;Vumo Tallimo.app&quot;). If the program file was moved out of its bundle, or files were removed from that folder, the title pictures stay blank, and a missing or damaged picture file stops the program with a message that ends in a number in brackets. Install the program again, and keep the whole &quot;Vumo Tallimo.app&quot; folder together. If the message comes back, write to us and tell us the number (see &quot;Support&quot;).</source>
        <translation>Mancano delle immagini, oppure compare un messaggio con un numero come [500].
Le immagini si trovano nella cartella «Resources» all&apos;interno della cartella del programma («Vumo Tallimo.app»). Se il file del programma è stato spostato fuori dalla sua cartella, o se sono stati tolti file da quella cartella, le immagini del titolo restano vuote, e un file di immagini mancante o danneggiato ferma il programma con un messaggio che termina con un numero tra parentesi quadre. Reinstallare il programma e tenere insieme tutta la cartella «Vumo Tallimo.app». Se il messaggio ricompare, scriverci indicando il numero (vedi «Assistenza»).</translation>
    </message>
    <message>
        <source>How do I end a round early?
Choose &quot;End This Round&quot; from the File menu. You go back to the choice of practice modes; the round is not scored.</source>
        <translation>Come faccio a finire una serie prima del tempo?
Scegli «Interrompi questa serie» nel menu File. Torni alla scelta delle modalità di esercizio; la serie non viene valutata.</translation>
    </message>
    <message>
        <source>Can I choose how many problems a round has?
No. Every round has ten problems, chosen at random from the mode&apos;s collection, and none is repeated within a round.</source>
        <translation>Posso scegliere quanti problemi ha una serie?
No. Ogni serie ha dieci problemi, scelti a caso dalla raccolta della modalità, e nessuno si ripete nella stessa serie.</translation>
    </message>
    <message>
        <source>Does the program save my scores?
No. Vumo Tallimo writes no files. Your score is shown at the end of each round. A teacher can collect results with Vumo Marklo (see the next question).</source>
        <translation>Il programma salva i miei punteggi?
No. Vumo Tallimo non scrive file. Il punteggio viene mostrato alla fine di ogni serie. Un insegnante può raccogliere i risultati con Vumo Marklo (vedi la domanda successiva).</translation>
    </message>
    <message>
        <source>How does a teacher collect the pupils&apos; results?
Results can be sent over the classroom network to the teacher&apos;s computer:
1. On the teacher&apos;s computer, run the collector program &quot;tallimo-collector&quot; and let it make a key file: tallimo-collector --new-key-file MarkloKeyFile
2. Copy that file, named exactly &quot;MarkloKeyFile&quot;, into the folder that holds &quot;Vumo Tallimo.app&quot; on each pupil&apos;s computer, right next to the program&apos;s bundle.
3. Keep the collector running on the teacher&apos;s computer while the class practises: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
When the key file is in place, the About window says &quot;Vumo Marklo compatibility is active.&quot; At the end of each round the pupils type their name on the results window, and the result arrives at the collector when they click &quot;More Practice&quot; or &quot;Quit&quot;. All computers must be on the same local network. Run &quot;tallimo-collector --help&quot; for more.</source>
        <translation>Come fa un insegnante a raccogliere i risultati degli alunni?
I risultati possono essere inviati attraverso la rete della classe al computer dell&apos;insegnante:
1. Sul computer dell&apos;insegnante, avvii il programma di raccolta «tallimo-collector» e gli faccia creare un file chiave: tallimo-collector --new-key-file MarkloKeyFile
2. Copi quel file, chiamato esattamente «MarkloKeyFile», nella cartella che contiene «Vumo Tallimo.app» sul computer di ogni alunno, proprio accanto alla cartella del programma.
3. Tenga in funzione il programma di raccolta sul computer dell&apos;insegnante mentre la classe si esercita: tallimo-collector --key-file MarkloKeyFile --append-to results.csv
Quando il file chiave è al suo posto, la finestra «Informazioni su Vumo Tallimo» dice «La compatibilità con Vumo Marklo è attiva.». Alla fine di ogni serie gli alunni scrivono il proprio nome nella finestra dei risultati, e il risultato arriva al programma di raccolta quando fanno clic su «Un&apos;altra serie» o «Esci». Tutti i computer devono essere sulla stessa rete locale. Per saperne di più, esegua «tallimo-collector --help».</translation>
    </message>
    <message>
        <source>A result did not arrive at the collector.
The collector must already be running when the round ends; results are sent once and not sent again. Check that both computers are on the same local network and that the teacher&apos;s firewall lets in UDP port 5563.</source>
        <translation>Un risultato non è arrivato al programma di raccolta.
Il programma di raccolta deve essere già in funzione quando la serie finisce: i risultati vengono inviati una volta sola e non vengono inviati di nuovo. Controlli che entrambi i computer siano sulla stessa rete locale e che il firewall dell&apos;insegnante lasci entrare la porta UDP 5563.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Found a problem, or have a question or an idea? We would like to hear from you.</source>
        <translation>Hai trovato un problema, o hai una domanda o un&apos;idea? Scrivici, ci fa piacere!</translation>
    </message>
    <message>
        <source>Write to: @TALLIMO_SUPPORT_EMAIL@</source>
        <translation>Scrivi a: @TALLIMO_SUPPORT_EMAIL@</translation>
    </message>
    <message>
        <source>To help us find the problem quickly, please tell us:</source>
        <translation>Per aiutarci a trovare subito il problema, indicaci:</translation>
    </message>
    <message>
        <source>• the version of Vumo Tallimo (the About window in the Help menu shows it, for example &quot;Version 2.2&quot;);
• your system and its version, for example Windows 11, macOS 14 or Debian 12;
• what you did, what you expected to happen, and what happened instead;
• the exact words of any message the program showed, including a number in brackets such as [500];
• a screenshot, if you can make one.</source>
        <translation>• la versione di Vumo Tallimo (la mostra la finestra «Informazioni su Vumo Tallimo» nel menu Aiuto, per esempio «Versione 2.2»);
• il tuo sistema e la sua versione, per esempio Windows 11, macOS 14 o Debian 12;
• che cosa hai fatto, che cosa ti aspettavi e che cosa è successo invece;
• le parole esatte di ogni messaggio mostrato dal programma, compreso un numero tra parentesi quadre come [500];
• una schermata, se riesci a farla.</translation>
    </message>
    <message>
        <source>News, answers and any available updates are on the web at:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Notizie, risposte ed eventuali aggiornamenti si trovano sul web all&apos;indirizzo:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Teachers: if score collection does not work, please also tell us how the collector was started and where the &quot;MarkloKeyFile&quot; key file is.</source>
        <translation>Insegnanti: se la raccolta dei punteggi non funziona, ci indichi anche come è stato avviato il programma di raccolta e dove si trova il file chiave «MarkloKeyFile».</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso e distribuzione</translation>
    </message>
    <message>
        <source>Vumo Tallimo is free. You may use it in as many classrooms and on as many computers as you like, give copies to pupils and colleagues, and share it with anyone, at school or at home.</source>
        <translation>Vumo Tallimo è gratuito. Si può usare in tutte le classi e su tutti i computer che si vuole, darne copie ad alunni e colleghi e condividerlo con chiunque, a scuola o a casa.</translation>
    </message>
    <message>
        <source>The program</source>
        <translation>Il programma</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo.
Vumo Tallimo is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).</source>
        <translation>Copyright © 2026 Vumo.
Vumo Tallimo è software libero: è possibile ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a scelta) in una qualsiasi versione successiva (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <source>Vumo Tallimo is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details: https://www.gnu.org/licenses/gpl-3.0.html</source>
        <translation>Vumo Tallimo è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA; senza neppure la garanzia implicita di COMMERCIABILITÀ o di IDONEITÀ A UN PARTICOLARE SCOPO. Per maggiori dettagli si veda la GNU General Public License: https://www.gnu.org/licenses/gpl-3.0.html</translation>
    </message>
    <message>
        <source>The pictures, sounds and help texts</source>
        <translation>Immagini, suoni e testi della guida</translation>
    </message>
    <message>
        <source>All illustrations, pictures, sounds and help texts were made by the Vumo Tallimo project itself; the pictures and sounds are drawn and synthesised from the program&apos;s own source code when it is built. They are licensed under the Creative Commons Attribution-ShareAlike 4.0 International licence (CC BY-SA 4.0): you may copy, change and share them, also in your own teaching material, as long as you name &quot;Vumo Tallimo&quot; as their source and share your changes under the same licence. https://creativecommons.org/licenses/by-sa/4.0/</source>
        <translation>Tutte le illustrazioni, le immagini, i suoni e i testi della guida sono stati realizzati dal progetto Vumo Tallimo stesso; le immagini e i suoni vengono disegnati e sintetizzati dal codice sorgente del programma quando viene compilato. Sono distribuiti con licenza Creative Commons Attribuzione - Condividi allo stesso modo 4.0 Internazionale (CC BY-SA 4.0): è possibile copiarli, modificarli e condividerli, anche nel proprio materiale didattico, a condizione di citare «Vumo Tallimo» come fonte e di condividere le modifiche con la stessa licenza. https://creativecommons.org/licenses/by-sa/4.0/</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Librerie</translation>
    </message>
    <message>
        <source>Vumo Tallimo is built with Qt 6 (GNU LGPL version 3), SDL2 (zlib licence) and SQLite (public domain). Each keeps its own licence.</source>
        <translation>Vumo Tallimo è realizzato con Qt 6 (GNU LGPL versione 3), SDL2 (licenza zlib) e SQLite (pubblico dominio). Ognuna mantiene la propria licenza.</translation>
    </message>
    <message>
        <source>The source code and the licence texts are available from:
@TALLIMO_PRODUCT_URL@</source>
        <translation>Il codice sorgente e i testi delle licenze sono disponibili all&apos;indirizzo:
@TALLIMO_PRODUCT_URL@</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Altri programmi</translation>
    </message>
    <message>
        <source>Vumo Marklo collects the results of Vumo Tallimo on the classroom network. When a pupil finishes a round, the result (name, practice mode, score, time and date) goes straight to the teacher&apos;s computer. The collector shows each result as it arrives and can add it to a CSV file that opens in any spreadsheet program, so you have the whole class&apos;s work in one place without collecting papers.</source>
        <translation>Vumo Marklo raccoglie i risultati di Vumo Tallimo sulla rete della classe. Quando un alunno finisce una serie, il risultato (nome, modalità di esercizio, punteggio, ora e data) arriva direttamente al computer dell&apos;insegnante. Il programma di raccolta mostra ogni risultato appena arriva e può aggiungerlo a un file CSV che si apre con qualsiasi foglio di calcolo: così ha il lavoro di tutta la classe in un solo posto, senza raccogliere fogli.</translation>
    </message>
    <message>
        <source>The collector comes with Vumo Tallimo as the program &quot;tallimo-collector&quot;. It makes the &quot;MarkloKeyFile&quot; key file that switches collection on for your classroom; &quot;Frequently Asked Questions&quot; explains the three steps of setting it up.</source>
        <translation>Il programma di raccolta è incluso in Vumo Tallimo come programma «tallimo-collector». Crea il file chiave «MarkloKeyFile» che attiva la raccolta per la Sua classe; «Domande frequenti» spiega i tre passaggi per prepararla.</translation>
    </message>
    <message>
        <source>Find out more at:
@TALLIMO_COLLECTOR_URL@</source>
        <translation>Per saperne di più:
@TALLIMO_COLLECTOR_URL@</translation>
    </message>
    <message>
        <source>Vumo Marklo — collecting the class&apos;s results</source>
        <translation>Vumo Marklo: raccogliere i risultati della classe</translation>
    </message>
</context>
<context>
    <name>Illustration</name>
    <message>
        <source>yellow box</source>
        <translation>rettangolo giallo</translation>
    </message>
    <message>
        <source>blue box</source>
        <translation>rettangolo blu</translation>
    </message>
</context>
<context>
    <name>IllustrationDescription</name>
    <message>
        <source>The fraction 12/14 in large type, over a bar of fourteen equal parts with twelve of them shaded blue.</source>
        <translation>La frazione 12/14 scritta in grande, sopra una barra di quattordici parti uguali, dodici delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 21/24 in large type, over a bar of twenty-four equal parts with twenty-one of them shaded blue.</source>
        <translation>La frazione 21/24 scritta in grande, sopra una barra di ventiquattro parti uguali, ventuno delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 5/10 in large type, over a bar of ten equal parts with five of them shaded blue.</source>
        <translation>La frazione 5/10 scritta in grande, sopra una barra di dieci parti uguali, cinque delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 9/15 in large type, over a bar of fifteen equal parts with nine of them shaded blue.</source>
        <translation>La frazione 9/15 scritta in grande, sopra una barra di quindici parti uguali, nove delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 4/12 in large type, over a bar of twelve equal parts with four of them shaded blue.</source>
        <translation>La frazione 4/12 scritta in grande, sopra una barra di dodici parti uguali, quattro delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 16/18 in large type, over a bar of eighteen equal parts with sixteen of them shaded blue.</source>
        <translation>La frazione 16/18 scritta in grande, sopra una barra di diciotto parti uguali, sedici delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 18/20 in large type, over a bar of twenty equal parts with eighteen of them shaded blue.</source>
        <translation>La frazione 18/20 scritta in grande, sopra una barra di venti parti uguali, diciotto delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 8/12 in large type, over a bar of twelve equal parts with eight of them shaded blue.</source>
        <translation>La frazione 8/12 scritta in grande, sopra una barra di dodici parti uguali, otto delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 15/21 in large type, over a bar of twenty-one equal parts with fifteen of them shaded blue.</source>
        <translation>La frazione 15/21 scritta in grande, sopra una barra di ventuno parti uguali, quindici delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 22/24 in large type, over a bar of twenty-four equal parts with twenty-two of them shaded blue.</source>
        <translation>La frazione 22/24 scritta in grande, sopra una barra di ventiquattro parti uguali, ventidue delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 12/15 in large type, over a bar of fifteen equal parts with twelve of them shaded blue.</source>
        <translation>La frazione 12/15 scritta in grande, sopra una barra di quindici parti uguali, dodici delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 10/14 in large type, over a bar of fourteen equal parts with ten of them shaded blue.</source>
        <translation>La frazione 10/14 scritta in grande, sopra una barra di quattordici parti uguali, dieci delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 14/16 in large type, over a bar of sixteen equal parts with fourteen of them shaded blue.</source>
        <translation>La frazione 14/16 scritta in grande, sopra una barra di sedici parti uguali, quattordici delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 48/50 in large type, over a bar of fifty equal parts with forty-eight of them shaded blue.</source>
        <translation>La frazione 48/50 scritta in grande, sopra una barra di cinquanta parti uguali, quarantotto delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 10/15 in large type, over a bar of fifteen equal parts with ten of them shaded blue.</source>
        <translation>La frazione 10/15 scritta in grande, sopra una barra di quindici parti uguali, dieci delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 6/9 in large type, over a bar of nine equal parts with six of them shaded blue.</source>
        <translation>La frazione 6/9 scritta in grande, sopra una barra di nove parti uguali, sei delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>The fraction 6/22 in large type, over a bar of twenty-two equal parts with six of them shaded blue.</source>
        <translation>La frazione 6/22 scritta in grande, sopra una barra di ventidue parti uguali, sei delle quali colorate di blu.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, two green, two light blue, two red.</source>
        <translation>Una torta divisa in otto fette uguali: due marroni, due verdi, due azzurre, due rosse.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: two brown, one green, two yellow, two red, one light blue.</source>
        <translation>Una torta divisa in otto fette uguali: due marroni, una verde, due gialle, due rosse, una azzurra.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: three brown, two light blue, two yellow, one green, two red.</source>
        <translation>Una torta divisa in dieci fette uguali: tre marroni, due azzurre, due gialle, una verde, due rosse.</translation>
    </message>
    <message>
        <source>Two separate pies. The left pie in ten equal pieces: four brown, one light blue, five green. The right pie in seven equal pieces: one white, three red, three orange.</source>
        <translation>Due torte separate. La torta a sinistra è divisa in dieci fette uguali: quattro marroni, una azzurra, cinque verdi. La torta a destra è divisa in sette fette uguali: una bianca, tre rosse, tre arancioni.</translation>
    </message>
    <message>
        <source>A pie in ten equal pieces: five brown, two yellow, three green.</source>
        <translation>Una torta divisa in dieci fette uguali: cinque marroni, due gialle, tre verdi.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: four brown, three white, two yellow, three red.</source>
        <translation>Una torta divisa in dodici fette uguali: quattro marroni, tre bianche, due gialle, tre rosse.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: nine yellow, three red.</source>
        <translation>Una torta divisa in dodici fette uguali: nove gialle, tre rosse.</translation>
    </message>
    <message>
        <source>A pie in twelve equal pieces: eleven yellow, one red.</source>
        <translation>Una torta divisa in dodici fette uguali: undici gialle, una rossa.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: four blue, one green.</source>
        <translation>Una torta divisa in cinque fette uguali: quattro blu, una verde.</translation>
    </message>
    <message>
        <source>A pie in five equal pieces: two green, three blue.</source>
        <translation>Una torta divisa in cinque fette uguali: due verdi, tre blu.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two green, one red, one yellow.</source>
        <translation>Una torta divisa in quattro fette uguali: due verdi, una rossa, una gialla.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: two orange, one green, one white.</source>
        <translation>Una torta divisa in quattro fette uguali: due arancioni, una verde, una bianca.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: three orange, one green.</source>
        <translation>Una torta divisa in quattro fette uguali: tre arancioni, una verde.</translation>
    </message>
    <message>
        <source>A pie in four equal pieces: four orange.</source>
        <translation>Una torta divisa in quattro fette uguali: quattro arancioni.</translation>
    </message>
    <message>
        <source>A pie in seven equal pieces: three red, two green, two yellow.</source>
        <translation>Una torta divisa in sette fette uguali: tre rosse, due verdi, due gialle.</translation>
    </message>
    <message>
        <source>A pie in eight equal pieces: three green, two light blue, two brown, one red.</source>
        <translation>Una torta divisa in otto fette uguali: tre verdi, due azzurre, due marroni, una rossa.</translation>
    </message>
    <message>
        <source>A beach ball of six equal slices: three red, three yellow.</source>
        <translation>Un pallone da spiaggia di sei spicchi uguali: tre rossi, tre gialli.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three red, six green.</source>
        <translation>Una griglia di nove quadretti uguali in tre file da tre: tre rossi, sei verdi.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, three red, three green.</source>
        <translation>Una griglia di nove quadretti uguali in tre file da tre: tre gialli, tre rossi, tre verdi.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: three yellow, six red.</source>
        <translation>Una griglia di nove quadretti uguali in tre file da tre: tre gialli, sei rossi.</translation>
    </message>
    <message>
        <source>A grid of nine equal squares in three rows of three: five red, three green, one yellow.</source>
        <translation>Una griglia di nove quadretti uguali in tre file da tre: cinque rossi, tre verdi, uno giallo.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three purple, two yellow, one green.</source>
        <translation>Un esagono di sei triangoli uguali: tre viola, due gialli, uno verde.</translation>
    </message>
    <message>
        <source>A grid of four equal squares in two rows of two: three red, one blue.</source>
        <translation>Una griglia di quattro quadretti uguali in due file da due: tre rossi, uno blu.</translation>
    </message>
    <message>
        <source>A blue box beside a yellow box of the same height. The blue box is one half as wide as the yellow box.</source>
        <translation>Un rettangolo blu accanto a un rettangolo giallo della stessa altezza. Il rettangolo blu è largo la metà del rettangolo giallo.</translation>
    </message>
    <message>
        <source>A grid of eight equal squares in two rows of four: four gray, four purple.</source>
        <translation>Una griglia di otto quadretti uguali in due file da quattro: quattro grigi, quattro viola.</translation>
    </message>
    <message>
        <source>A circle with one quarter cut out; a dashed outline marks the missing piece.</source>
        <translation>Un cerchio a cui è stato tolto un quarto; un contorno tratteggiato segna la parte che manca.</translation>
    </message>
    <message>
        <source>A battery of ten equal cells, one of them charged.</source>
        <translation>Una batteria di dieci tacche uguali, una delle quali carica.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, one of them charged.</source>
        <translation>Una batteria di quattro tacche uguali, una delle quali carica.</translation>
    </message>
    <message>
        <source>A battery of three equal cells, one of them charged.</source>
        <translation>Una batteria di tre tacche uguali, una delle quali carica.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, two of them charged.</source>
        <translation>Una batteria di quattro tacche uguali, due delle quali cariche.</translation>
    </message>
    <message>
        <source>A battery of four equal cells, three of them charged.</source>
        <translation>Una batteria di quattro tacche uguali, tre delle quali cariche.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: five green, one yellow.</source>
        <translation>Un esagono di sei triangoli uguali: cinque verdi, uno giallo.</translation>
    </message>
    <message>
        <source>A beach ball of four equal slices: one blue, three green.</source>
        <translation>Un pallone da spiaggia di quattro spicchi uguali: uno blu, tre verdi.</translation>
    </message>
    <message>
        <source>A flag of four equal upright stripes, left to right pink, pink, blue, pink; that is three pink, one blue.</source>
        <translation>Una bandiera di quattro strisce verticali uguali, da sinistra a destra rosa, rosa, blu, rosa; cioè tre rosa e una blu.</translation>
    </message>
    <message>
        <source>A flag of three equal lying bands, top to bottom blue, pink, blue; that is two blue, one pink.</source>
        <translation>Una bandiera di tre strisce orizzontali uguali, dall&apos;alto in basso blu, rosa, blu; cioè due blu e una rosa.</translation>
    </message>
    <message>
        <source>A beach ball of eight equal slices: four green, four blue.</source>
        <translation>Un pallone da spiaggia di otto spicchi uguali: quattro verdi, quattro blu.</translation>
    </message>
    <message>
        <source>A grid of sixteen equal squares in four rows of four: eight pink, eight blue.</source>
        <translation>Una griglia di sedici quadretti uguali in quattro file da quattro: otto rosa, otto blu.</translation>
    </message>
    <message>
        <source>A grid of ten equal squares in two rows of five: nine blue, one green.</source>
        <translation>Una griglia di dieci quadretti uguali in due file da cinque: nove blu, uno verde.</translation>
    </message>
    <message>
        <source>A ball with one half cut away.</source>
        <translation>Una sfera a cui è stata tolta la metà.</translation>
    </message>
    <message>
        <source>A ball with one quarter cut away.</source>
        <translation>Una sfera a cui è stato tolto un quarto.</translation>
    </message>
    <message>
        <source>A hexagon of six equal triangles: three yellow, three purple.</source>
        <translation>Un esagono di sei triangoli uguali: tre gialli, tre viola.</translation>
    </message>
    <message>
        <source>The sum 2/8 plus 4/8 equals what? Under each fraction, a pie in eight equal pieces, two of them shaded blue; and a pie in eight equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 2/8 più 4/8? Sotto ogni frazione, una torta divisa in otto fette uguali, due delle quali colorate di blu; e una torta divisa in otto fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/3 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/2 più 1/3? Sotto ogni frazione, una torta divisa in due fette uguali, una delle quali colorata di blu; e una torta divisa in tre fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/3 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in three equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/3 più 1/3? Sotto ogni frazione, una torta divisa in tre fette uguali, una delle quali colorata di blu; e una torta divisa in tre fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/4 plus 2/4 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in four equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 1/4 più 2/4? Sotto ogni frazione, una torta divisa in quattro fette uguali, una delle quali colorata di blu; e una torta divisa in quattro fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/2 più 1/4? Sotto ogni frazione, una torta divisa in due fette uguali, una delle quali colorata di blu; e una torta divisa in quattro fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 2/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, two of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 2/10 più 3/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, due delle quali colorate di blu; e una torta divisa in dieci fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 1/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/6 più 1/6? Sotto ogni frazione, una torta divisa in sei fette uguali, una delle quali colorata di blu; e una torta divisa in sei fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/7 plus 3/14 equals what? Under each fraction, a pie in seven equal pieces, one of them shaded blue; and a pie in fourteen equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 1/7 più 3/14? Sotto ogni frazione, una torta divisa in sette fette uguali, una delle quali colorata di blu; e una torta divisa in quattordici fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/16 plus 7/16 equals what? Under each fraction, a pie in sixteen equal pieces, three of them shaded blue; and a pie in sixteen equal pieces, seven of them shaded orange.</source>
        <translation>Quanto fa 3/16 più 7/16? Sotto ogni frazione, una torta divisa in sedici fette uguali, tre delle quali colorate di blu; e una torta divisa in sedici fette uguali, sette delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 3/8 più 1/4? Sotto ogni frazione, una torta divisa in otto fette uguali, tre delle quali colorate di blu; e una torta divisa in quattro fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 2/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 1/9 più 2/9? Sotto ogni frazione, una torta divisa in nove fette uguali, una delle quali colorata di blu; e una torta divisa in nove fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, one of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 1/10 più 4/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, una delle quali colorata di blu; e una torta divisa in dieci fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/11 plus 5/11 equals what? Under each fraction, a pie in eleven equal pieces, three of them shaded blue; and a pie in eleven equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 3/11 più 5/11? Sotto ogni frazione, una torta divisa in undici fette uguali, tre delle quali colorate di blu; e una torta divisa in undici fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/3 plus 1/4 equals what? Under each fraction, a pie in three equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/3 più 1/4? Sotto ogni frazione, una torta divisa in tre fette uguali, una delle quali colorata di blu; e una torta divisa in quattro fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/3 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in three equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 1/6 più 2/3? Sotto ogni frazione, una torta divisa in sei fette uguali, una delle quali colorata di blu; e una torta divisa in tre fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, three of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Quanto fa 3/12 più 7/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, tre delle quali colorate di blu; e una torta divisa in dodici fette uguali, sette delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/2 più 1/5? Sotto ogni frazione, una torta divisa in due fette uguali, una delle quali colorata di blu; e una torta divisa in cinque fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 2/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 1/6 più 2/6? Sotto ogni frazione, una torta divisa in sei fette uguali, una delle quali colorata di blu; e una torta divisa in sei fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 5/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, five of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 5/12 più 5/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, cinque delle quali colorate di blu; e una torta divisa in dodici fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 2/7 plus 3/7 equals what? Under each fraction, a pie in seven equal pieces, two of them shaded blue; and a pie in seven equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 2/7 più 3/7? Sotto ogni frazione, una torta divisa in sette fette uguali, due delle quali colorate di blu; e una torta divisa in sette fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 1/8 più 3/8? Sotto ogni frazione, una torta divisa in otto fette uguali, una delle quali colorata di blu; e una torta divisa in otto fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 3/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 3/10 più 3/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, tre delle quali colorate di blu; e una torta divisa in dieci fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/2 plus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 1/2 più 3/8? Sotto ogni frazione, una torta divisa in due fette uguali, una delle quali colorata di blu; e una torta divisa in otto fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 5/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 3/10 più 5/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, tre delle quali colorate di blu; e una torta divisa in dieci fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 1/6 più 4/6? Sotto ogni frazione, una torta divisa in sei fette uguali, una delle quali colorata di blu; e una torta divisa in sei fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 3/6 equals what? Under each fraction, a pie in six equal pieces, one of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 1/6 più 3/6? Sotto ogni frazione, una torta divisa in sei fette uguali, una delle quali colorata di blu; e una torta divisa in sei fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/14 plus 4/14 equals what? Under each fraction, a pie in fourteen equal pieces, three of them shaded blue; and a pie in fourteen equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 3/14 più 4/14? Sotto ogni frazione, una torta divisa in quattordici fette uguali, tre delle quali colorate di blu; e una torta divisa in quattordici fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 1/2 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/8 più 1/2? Sotto ogni frazione, una torta divisa in otto fette uguali, una delle quali colorata di blu; e una torta divisa in due fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 2/9 plus 4/9 equals what? Under each fraction, a pie in nine equal pieces, two of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 2/9 più 4/9? Sotto ogni frazione, una torta divisa in nove fette uguali, due delle quali colorate di blu; e una torta divisa in nove fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/10 plus 4/10 equals what? Under each fraction, a pie in ten equal pieces, three of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 3/10 più 4/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, tre delle quali colorate di blu; e una torta divisa in dieci fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/12 plus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, one of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 1/12 più 5/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, una delle quali colorata di blu; e una torta divisa in dodici fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/8 plus 5/8 equals what? Under each fraction, a pie in eight equal pieces, one of them shaded blue; and a pie in eight equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 1/8 più 5/8? Sotto ogni frazione, una torta divisa in otto fette uguali, una delle quali colorata di blu; e una torta divisa in otto fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/9 plus 5/9 equals what? Under each fraction, a pie in nine equal pieces, one of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 1/9 più 5/9? Sotto ogni frazione, una torta divisa in nove fette uguali, una delle quali colorata di blu; e una torta divisa in nove fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 4/10 plus 2/10 equals what? Under each fraction, a pie in ten equal pieces, four of them shaded blue; and a pie in ten equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 4/10 più 2/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, quattro delle quali colorate di blu; e una torta divisa in dieci fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 5/8 plus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 5/8 più 1/4? Sotto ogni frazione, una torta divisa in otto fette uguali, cinque delle quali colorate di blu; e una torta divisa in quattro fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The sum 3/8 plus 3/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 3/8 più 3/8? Sotto ogni frazione, una torta divisa in otto fette uguali, tre delle quali colorate di blu; e una torta divisa in otto fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 2/12 plus 7/12 equals what? Under each fraction, a pie in twelve equal pieces, two of them shaded blue; and a pie in twelve equal pieces, seven of them shaded orange.</source>
        <translation>Quanto fa 2/12 più 7/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, due delle quali colorate di blu; e una torta divisa in dodici fette uguali, sette delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/2 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in two equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 3/4 meno 1/2? Sotto ogni frazione, una torta divisa in quattro fette uguali, tre delle quali colorate di blu; e una torta divisa in due fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 5/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, five of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 5/8 meno 1/4? Sotto ogni frazione, una torta divisa in otto fette uguali, cinque delle quali colorate di blu; e una torta divisa in quattro fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/4 meno 1/8? Sotto ogni frazione, una torta divisa in quattro fette uguali, una delle quali colorata di blu; e una torta divisa in otto fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 1/4 minus 1/16 equals what? Under each fraction, a pie in four equal pieces, one of them shaded blue; and a pie in sixteen equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/4 meno 1/16? Sotto ogni frazione, una torta divisa in quattro fette uguali, una delle quali colorata di blu; e una torta divisa in sedici fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 3/5 meno 2/5? Sotto ogni frazione, una torta divisa in cinque fette uguali, tre delle quali colorate di blu; e una torta divisa in cinque fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 7/10 minus 5/10 equals what? Under each fraction, a pie in ten equal pieces, seven of them shaded blue; and a pie in ten equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 7/10 meno 5/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, sette delle quali colorate di blu; e una torta divisa in dieci fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 8/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eight of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 8/12 meno 5/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, otto delle quali colorate di blu; e una torta divisa in dodici fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 3/8 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 1/2 meno 3/8? Sotto ogni frazione, una torta divisa in due fette uguali, una delle quali colorata di blu; e una torta divisa in otto fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/4 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/2 meno 1/4? Sotto ogni frazione, una torta divisa in due fette uguali, una delle quali colorata di blu; e una torta divisa in quattro fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 1/4 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in four equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 7/8 meno 1/4? Sotto ogni frazione, una torta divisa in otto fette uguali, sette delle quali colorate di blu; e una torta divisa in quattro fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/6 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 3/4 meno 1/6? Sotto ogni frazione, una torta divisa in quattro fette uguali, tre delle quali colorate di blu; e una torta divisa in sei fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 4/5 minus 2/5 equals what? Under each fraction, a pie in five equal pieces, four of them shaded blue; and a pie in five equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 4/5 meno 2/5? Sotto ogni frazione, una torta divisa in cinque fette uguali, quattro delle quali colorate di blu; e una torta divisa in cinque fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 3/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 5/6 meno 3/6? Sotto ogni frazione, una torta divisa in sei fette uguali, cinque delle quali colorate di blu; e una torta divisa in sei fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 6/7 minus 4/7 equals what? Under each fraction, a pie in seven equal pieces, six of them shaded blue; and a pie in seven equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 6/7 meno 4/7? Sotto ogni frazione, una torta divisa in sette fette uguali, sei delle quali colorate di blu; e una torta divisa in sette fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 3/5 minus 1/5 equals what? Under each fraction, a pie in five equal pieces, three of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 3/5 meno 1/5? Sotto ogni frazione, una torta divisa in cinque fette uguali, tre delle quali colorate di blu; e una torta divisa in cinque fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 7/9 minus 4/9 equals what? Under each fraction, a pie in nine equal pieces, seven of them shaded blue; and a pie in nine equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 7/9 meno 4/9? Sotto ogni frazione, una torta divisa in nove fette uguali, sette delle quali colorate di blu; e una torta divisa in nove fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 2/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 5/6 meno 2/6? Sotto ogni frazione, una torta divisa in sei fette uguali, cinque delle quali colorate di blu; e una torta divisa in sei fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 5/6 minus 1/6 equals what? Under each fraction, a pie in six equal pieces, five of them shaded blue; and a pie in six equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 5/6 meno 1/6? Sotto ogni frazione, una torta divisa in sei fette uguali, cinque delle quali colorate di blu; e una torta divisa in sei fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 2/3 minus 2/9 equals what? Under each fraction, a pie in three equal pieces, two of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 2/3 meno 2/9? Sotto ogni frazione, una torta divisa in tre fette uguali, due delle quali colorate di blu; e una torta divisa in nove fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 1/2 minus 1/5 equals what? Under each fraction, a pie in two equal pieces, one of them shaded blue; and a pie in five equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 1/2 meno 1/5? Sotto ogni frazione, una torta divisa in due fette uguali, una delle quali colorata di blu; e una torta divisa in cinque fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 3/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 7/8 meno 3/8? Sotto ogni frazione, una torta divisa in otto fette uguali, sette delle quali colorate di blu; e una torta divisa in otto fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 5/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 8/9 meno 5/9? Sotto ogni frazione, una torta divisa in nove fette uguali, otto delle quali colorate di blu; e una torta divisa in nove fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 9/10 minus 4/10 equals what? Under each fraction, a pie in ten equal pieces, nine of them shaded blue; and a pie in ten equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 9/10 meno 4/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, nove delle quali colorate di blu; e una torta divisa in dieci fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 3/4 minus 1/8 equals what? Under each fraction, a pie in four equal pieces, three of them shaded blue; and a pie in eight equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 3/4 meno 1/8? Sotto ogni frazione, una torta divisa in quattro fette uguali, tre delle quali colorate di blu; e una torta divisa in otto fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 7/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, seven of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 7/8 meno 2/8? Sotto ogni frazione, una torta divisa in otto fette uguali, sette delle quali colorate di blu; e una torta divisa in otto fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 3/8 minus 2/8 equals what? Under each fraction, a pie in eight equal pieces, three of them shaded blue; and a pie in eight equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 3/8 meno 2/8? Sotto ogni frazione, una torta divisa in otto fette uguali, tre delle quali colorate di blu; e una torta divisa in otto fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 9/11 minus 4/11 equals what? Under each fraction, a pie in eleven equal pieces, nine of them shaded blue; and a pie in eleven equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 9/11 meno 4/11? Sotto ogni frazione, una torta divisa in undici fette uguali, nove delle quali colorate di blu; e una torta divisa in undici fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 8/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, eight of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 8/9 meno 2/9? Sotto ogni frazione, una torta divisa in nove fette uguali, otto delle quali colorate di blu; e una torta divisa in nove fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 5/9 minus 2/9 equals what? Under each fraction, a pie in nine equal pieces, five of them shaded blue; and a pie in nine equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 5/9 meno 2/9? Sotto ogni frazione, una torta divisa in nove fette uguali, cinque delle quali colorate di blu; e una torta divisa in nove fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 8/10 minus 3/10 equals what? Under each fraction, a pie in ten equal pieces, eight of them shaded blue; and a pie in ten equal pieces, three of them shaded orange.</source>
        <translation>Quanto fa 8/10 meno 3/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, otto delle quali colorate di blu; e una torta divisa in dieci fette uguali, tre delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 6/10 minus 1/10 equals what? Under each fraction, a pie in ten equal pieces, six of them shaded blue; and a pie in ten equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 6/10 meno 1/10? Sotto ogni frazione, una torta divisa in dieci fette uguali, sei delle quali colorate di blu; e una torta divisa in dieci fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 5/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, five of them shaded orange.</source>
        <translation>Quanto fa 11/12 meno 5/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, undici delle quali colorate di blu; e una torta divisa in dodici fette uguali, cinque delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 10/12 minus 1/12 equals what? Under each fraction, a pie in twelve equal pieces, ten of them shaded blue; and a pie in twelve equal pieces, one of them shaded orange.</source>
        <translation>Quanto fa 10/12 meno 1/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, dieci delle quali colorate di blu; e una torta divisa in dodici fette uguali, una delle quali colorata di arancione.</translation>
    </message>
    <message>
        <source>The difference 12/15 minus 7/15 equals what? Under each fraction, a pie in fifteen equal pieces, twelve of them shaded blue; and a pie in fifteen equal pieces, seven of them shaded orange.</source>
        <translation>Quanto fa 12/15 meno 7/15? Sotto ogni frazione, una torta divisa in quindici fette uguali, dodici delle quali colorate di blu; e una torta divisa in quindici fette uguali, sette delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 11/12 minus 2/12 equals what? Under each fraction, a pie in twelve equal pieces, eleven of them shaded blue; and a pie in twelve equal pieces, two of them shaded orange.</source>
        <translation>Quanto fa 11/12 meno 2/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, undici delle quali colorate di blu; e una torta divisa in dodici fette uguali, due delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The difference 14/15 minus 4/15 equals what? Under each fraction, a pie in fifteen equal pieces, fourteen of them shaded blue; and a pie in fifteen equal pieces, four of them shaded orange.</source>
        <translation>Quanto fa 14/15 meno 4/15? Sotto ogni frazione, una torta divisa in quindici fette uguali, quattordici delle quali colorate di blu; e una torta divisa in quindici fette uguali, quattro delle quali colorate di arancione.</translation>
    </message>
    <message>
        <source>The sum 1/6 plus 4/12 equals what? Under each fraction, a pie in twelve equal pieces, outlined in bold as six parts, with two of the twelve pieces shaded blue; and a pie in twelve equal pieces, outlined in bold as six parts, with four of the twelve pieces shaded orange.</source>
        <translation>Quanto fa 1/6 più 4/12? Sotto ogni frazione, una torta divisa in dodici fette uguali, che un contorno spesso raggruppa in sei parti, con due delle dodici fette colorate di blu; e una torta divisa in dodici fette uguali, che un contorno spesso raggruppa in sei parti, con quattro delle dodici fette colorate di arancione.</translation>
    </message>
</context>
<context>
    <name>IllustrationLoader</name>
    <message>
        <source>Program has been renamed.  Error. [%1]</source>
        <translation>Il programma è stato rinominato. Errore. [%1]</translation>
    </message>
    <message>
        <source>Program resources damaged. [%1]</source>
        <translation>Le risorse del programma sono danneggiate. [%1]</translation>
    </message>
    <message>
        <source>ProgramResources file missing or damaged.  [%1]</source>
        <translation>Il file ProgramResources manca o è danneggiato. [%1]</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Riconoscere le frazioni</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Addizioni</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Sottrazioni</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Ridurre ai minimi termini</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Stimare le frazioni</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Modalità sconosciuta</translation>
    </message>
</context>
<context>
    <name>ResultsText</name>
    <message>
        <source>Skill Level %1: %2</source>
        <translation>Livello %1: %2</translation>
    </message>
    <message>
        <source>You scored %1 correct out of %2 questions.</source>
        <translation>Risposte giuste: %1 su %2.</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>la prima riga non termina entro %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>la seconda riga non termina entro %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>la seconda riga contiene un byte NUL</translation>
    </message>
</context>
<context>
    <name>tallimo::App</name>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Esci da Vumo Tallimo</translation>
    </message>
    <message>
        <source>This version of this program requires Mac OS X 10.7 or higher.</source>
        <translation>Questa versione del programma richiede Mac OS X 10.7 o successivo.</translation>
    </message>
</context>
<context>
    <name>tallimo::DrillWindow</name>
    <message>
        <source>Question goes here.</source>
        <translation>Qui compare la domanda.</translation>
    </message>
    <message>
        <source>Score: -</source>
        <translation>Punteggio: -</translation>
    </message>
    <message>
        <source>Questions Remaining: -</source>
        <translation>Domande rimaste: -</translation>
    </message>
    <message>
        <source>Illustration</source>
        <translation>Illustrazione</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>The correct answer was -/-.</source>
        <translation>La risposta corretta era -/-.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>The correct answer was %1.</source>
        <translation>La risposta corretta era %1.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punteggio: %1</translation>
    </message>
    <message>
        <source>Questions Remaining: %1</source>
        <translation>Domande rimaste: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::Menu</name>
    <message>
        <source>End This Round</source>
        <translation>Interrompi questa serie</translation>
    </message>
    <message>
        <source>Quit Vumo Tallimo</source>
        <translation>Esci da Vumo Tallimo</translation>
    </message>
    <message>
        <source>Vumo Tallimo Help</source>
        <translation>Guida di Vumo Tallimo</translation>
    </message>
    <message>
        <source>About Vumo Tallimo</source>
        <translation>Informazioni su Vumo Tallimo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>tallimo::wAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Please send questions or comments to</source>
        <translation>Per domande o commenti, scrivi a</translation>
    </message>
    <message>
        <source>Find info and any available updates on the web at</source>
        <translation>Informazioni ed eventuali aggiornamenti sul web all&apos;indirizzo</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 Vumo. Free software under the GNU GPL.</source>
        <translation>Copyright © 2026 Vumo. Software libero con licenza GNU GPL.</translation>
    </message>
    <message>
        <source>Vumo Marklo compatibility is active.</source>
        <translation>La compatibilità con Vumo Marklo è attiva.</translation>
    </message>
    <message>
        <source>Collect score results automatically with Vumo Marklo.</source>
        <translation>Raccolta automatica dei punteggi con Vumo Marklo.</translation>
    </message>
</context>
<context>
    <name>tallimo::wAlertPractMode</name>
    <message>
        <source>Select a practice mode.</source>
        <translation>Scegli una modalità di esercizio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Attenzione</translation>
    </message>
</context>
<context>
    <name>tallimo::wChooseLevel</name>
    <message>
        <source>Vumo Tallimo: choose a practice mode</source>
        <translation>Vumo Tallimo: scegli una modalità di esercizio</translation>
    </message>
    <message>
        <source>Version -.-</source>
        <translation>Versione -.-</translation>
    </message>
    <message>
        <source>Begin</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>tallimo::wHelp</name>
    <message>
        <source>General Information</source>
        <translation>Informazioni generali</translation>
    </message>
    <message>
        <source>System Requirements</source>
        <translation>Requisiti di sistema</translation>
    </message>
    <message>
        <source>What&apos;s new in this version?</source>
        <translation>Novità di questa versione</translation>
    </message>
    <message>
        <source>Frequently Asked Questions</source>
        <translation>Domande frequenti</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Use and Distribution</source>
        <translation>Uso e distribuzione</translation>
    </message>
    <message>
        <source>Other Titles</source>
        <translation>Altri programmi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>tallimo::wResults</name>
    <message>
        <source>More Practice</source>
        <translation>Un&apos;altra serie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Il tuo nome</translation>
    </message>
</context>
</TS>
