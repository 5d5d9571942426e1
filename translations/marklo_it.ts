<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation>Il quadro della classe dell&apos;insegnante per Vumo Tallimo</translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation>Marklo raccoglie sulla rete della classe i risultati delle serie di Vumo Tallimo man mano che gli alunni le finiscono, li conserva tutti al sicuro in un database e li mostra in tempo reale, per alunno e per classe, con grafici, esportazione CSV e un resoconto della classe da stampare. Più aule possono condividere un unico database PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation>L&apos;indirizzo del database non è un URL valido: %1</translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation>La password non va nell&apos;indirizzo del database. La scriva invece in ~/.pgpass (o in un file di servizio di PostgreSQL, o in PGPASSWORD).</translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation>La porta del database «%1» non è un numero di porta.</translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation>L&apos;opzione del database «%1» non è tra quelle che vengono passate a PostgreSQL.</translation>
    </message>
    <message>
        <source>No database was named.</source>
        <translation>Non è stato indicato nessun database.</translation>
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
    <name>DesktopEntry</name>
    <message>
        <source>Class Board</source>
        <translation>Quadro della classe</translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation>Raccogliere e seguire i risultati di Vumo Tallimo degli alunni</translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation>frazioni;risultati;classe;insegnante;maestro;maestra;</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation>(nessun nome)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>every day</source>
        <translation>tutti i giorni</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <translation>%1 (non è nell&apos;elenco della classe)</translation>
    </message>
    <message>
        <source>%1 (no school id)</source>
        <translation>%1 (senza id scolastico)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>School id</source>
        <translation>Id scolastico</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>%1: average %</source>
        <translation>%1: media %</translation>
    </message>
    <message>
        <source>%1: last %</source>
        <translation>%1: ultima %</translation>
    </message>
    <message>
        <source>%1: best %</source>
        <translation>%1: migliore %</translation>
    </message>
    <message>
        <source>%1: struggling</source>
        <translation>%1: in difficoltà</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Ora dell&apos;alunno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Class list</source>
        <translation>Elenco della classe</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Other spellings</source>
        <translation>Altre grafie</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Name the file to write with --output</source>
        <translation>Indichi con --output il file da scrivere</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 è un file, non una cartella</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 è una cartella, non un file</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>La cartella %1 non esiste</translation>
    </message>
    <message>
        <source>Class list of %1: %2 pupils added, %3 updated</source>
        <translation>Elenco della classe di %1 — alunni aggiunti: %2; aggiornati: %3</translation>
    </message>
    <message>
        <source>Wrote %1 results to %2</source>
        <translation>Risultati scritti in %2: %1</translation>
    </message>
    <message>
        <source>No pupil named %1 is in the database</source>
        <translation>Nel database non c&apos;è nessun alunno di nome %1</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Dati scritti in %2: %1</translation>
    </message>
    <message>
        <source>Erasing %1 removes %2. Nothing was erased: add --yes to erase it.</source>
        <translation>La cancellazione di %1 rimuoverebbe: %2. Non è stato cancellato nulla: aggiunga --yes per cancellare.</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>Dati di %1 cancellati: %2</translation>
    </message>
    <message>
        <source>Wrote the grades of %1 for %2 to %3</source>
        <translation>Valutazioni di %1 (%2) scritte in %3</translation>
    </message>
    <message>
        <source>No OneRoster roster named this class&apos;s id; the classroom&apos;s name stands for it, so import the roster before the marks</source>
        <translation>Nessun elenco OneRoster ha indicato l&apos;id di questa classe; al suo posto si usa il nome dell&apos;aula, quindi importi l&apos;elenco prima delle valutazioni</translation>
    </message>
    <message>
        <source>Left out, as the school&apos;s systems would not know them: %1</source>
        <translation>Esclusi perché i sistemi della scuola non li riconoscerebbero: %1</translation>
    </message>
    <message>
        <source>Name the classroom with --classroom</source>
        <translation>Indichi l&apos;aula con --classroom</translation>
    </message>
    <message>
        <source>There is no database %1</source>
        <translation>Il database %1 non esiste</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1 is not a OneRoster roster: it has no manifest.csv</source>
        <translation>%1 non è un elenco OneRoster: manca manifest.csv</translation>
    </message>
    <message>
        <source>The roster&apos;s manifest names no OneRoster 1.x version</source>
        <translation>Il manifest dell&apos;elenco non indica nessuna versione 1.x di OneRoster</translation>
    </message>
    <message>
        <source>The roster needs users.csv and enrollments.csv</source>
        <translation>L&apos;elenco OneRoster richiede users.csv ed enrollments.csv</translation>
    </message>
    <message>
        <source>The roster enrols no student in any class</source>
        <translation>L&apos;elenco OneRoster non iscrive nessun alunno in nessuna classe</translation>
    </message>
    <message>
        <source>The roster has several classes (%1); name one with the classroom</source>
        <translation>L&apos;elenco OneRoster contiene più classi (%1); ne indichi una come aula</translation>
    </message>
    <message>
        <source>There is no file %1</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>%1 is not a class list: it names no pupil</source>
        <translation>%1 non è un elenco della classe: non contiene nessun alunno</translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 esiste già; un file chiave non viene mai sovrascritto: lo usi così com&apos;è, oppure scelga un altro nome</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation>Tutte le lezioni e tutti i giorni</translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation>Lezioni (%1)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Giorno %1</translation>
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
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation>
            <numerusform>%n risultato rimosso</numerusform>
            <numerusform>%n risultati rimossi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation>
            <numerusform>%n grafia del nome</numerusform>
            <numerusform>%n grafie del nome</numerusform>
        </translation>
    </message>
    <message>
        <source>the class-list entry in %1</source>
        <translation>la voce nell&apos;elenco della classe di %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation>Aggiungi all&apos;elenco della classe</translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation>Un nuovo alunno: %1</translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation>Un&apos;altra grafia di %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation>«%1» non è nell&apos;elenco di nessuna classe. È:</translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation>Chi è in difficoltà</translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation>Un alunno è in difficoltà in una modalità quando la media è sotto il</translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation>calcolata su questo numero di serie recenti della modalità:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation>%1: nessuna serie</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1 — serie: %2; media: %3%</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Punteggio (%)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation>Andamento per modalità (punteggio in %)</translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation>Impossibile leggere il registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation>Impossibile scrivere il registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation>Impossibile scrivere su disco il registro %1</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation>Il driver di database Qt %1 non è installato</translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation>Impossibile aprire il database %1</translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation>Impossibile passare il database %1 al write-ahead logging</translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation>Un altro programma sta usando il database %1 in modo esclusivo</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Impossibile avviare una transazione</translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation>Impossibile bloccare il database per l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation>Impossibile preparare il database</translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation>Il database è stato creato da una versione più recente di Marklo (versione dello schema %1; questo Marklo arriva fino alla %2). Aggiorni Marklo.</translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation>Impossibile aggiornare il database alla versione %1</translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation>Impossibile aggiornare il database</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>Il database non è aperto</translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation>Impossibile salvare un risultato</translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation>Impossibile leggere i risultati</translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation>Impossibile dare un nome all&apos;aula</translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation>Impossibile spostare il risultato</translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation>Il risultato non c&apos;è più, oppure appartiene a un&apos;aula diversa da %1</translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation>Impossibile leggere i risultati rimossi</translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation>Impossibile iniziare la lezione</translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation>Impossibile terminare la lezione</translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation>Impossibile leggere le lezioni</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>Risultati mostrati: %1 su %n</numerusform>
            <numerusform>Risultati mostrati: %1 su %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>; %n datagramma malformato ignorato</numerusform>
            <numerusform>; %n datagrammi malformati ignorati</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation>; in attesa del database: %1</translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation>Impossibile collegarsi al database; nuovo tentativo tra %1 s (%2)</translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation>Il database non risponde (%1)</translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation>Il database non accetta i risultati (%1)</translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation>l&apos;ultima serie di una modalità sotto il %1%</translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation>una media sotto il %1% nelle ultime serie di una modalità (serie considerate: %2)</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation>impossibile avviare la raccolta; veda la riga di stato della finestra</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>Vumo Tallimo non invia nulla per un id di programma di 4 caratteri o meno, come «%1».</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, riservato al multicast specifico per sorgente</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, riservato al traffico di controllo della rete stessa</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>L&apos;id di programma «%1» invia al gruppo %2, in %3: switch e router di rete potrebbero non inoltrarne i risultati. Se i risultati non arrivano, crei un nuovo file chiave per la classe.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>l&apos;id di programma è vuoto</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 manca, non è leggibile o non ha un id di programma alla riga 2</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Scritto il file chiave %1 con il nuovo id di programma «%2». Lo copi, con il nome MarkloKeyFile, accanto a Vumo Tallimo sul computer di ogni alunno.</translation>
    </message>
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
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>impossibile usare la porta UDP %1: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>impossibile unirsi al gruppo %1 (questo computer è collegato a una rete?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Ora dell&apos;alunno</translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation>Ricevuto (UTC)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Mittente</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Resoconto della classe</translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation>Aula: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Periodo: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation>Serie: %1</translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation>Alunni: %1 (nessun elenco della classe)</translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation>Alunni nell&apos;elenco della classe: %1; con almeno una serie: %2</translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation>Nomi che non sono nell&apos;elenco di nessuna classe: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation>Nessuna serie:</translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation>In difficoltà:</translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation>In difficoltà significa: %1.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunni</translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation>Per modalità, in %: media / ultima / migliore serie; «!» = in difficoltà: %1.</translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation>«*» indica un nome che non è nell&apos;elenco della classe.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation>Resoconto della classe: %1, %2</translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation>Marklo, il quadro della classe dell&apos;insegnante: raccoglie i risultati di Vumo Tallimo degli alunni.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation>Raccoglie per l&apos;id di programma di questo file chiave.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation>Conserva i risultati in questo file SQLite o database PostgreSQL (postgresql://utente@host:porta/nome; la password viene da ~/.pgpass).</translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation>DATABASE</translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation>Il nome dell&apos;aula salvato con ogni risultato.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argomento inatteso: %1</translation>
    </message>
    <message>
        <source>Import the classroom&apos;s class list: a OneRoster roster (its folder or manifest.csv), a Moodle participants export, or a list of names; then stop.</source>
        <translation>Importa l&apos;elenco della classe dell&apos;aula: un elenco OneRoster (la sua cartella o manifest.csv), un&apos;esportazione dei partecipanti di Moodle o un elenco di nomi; poi termina.</translation>
    </message>
    <message>
        <source>Write the classroom&apos;s results as csv, xlsx, moodle (grade import) or oneroster (gradebook folder) to --output; then stop.</source>
        <translation>Scrive i risultati dell&apos;aula in --output come csv, xlsx, moodle (importazione delle valutazioni) o oneroster (cartella delle valutazioni); poi termina.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>The file or folder an export writes.</source>
        <translation>Il file o la cartella in cui scrive un&apos;esportazione.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>PERCORSO</translation>
    </message>
    <message>
        <source>Export from this day on (YYYY-MM-DD).</source>
        <translation>Esporta da questo giorno in poi (AAAA-MM-GG).</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Export up to this day (YYYY-MM-DD).</source>
        <translation>Esporta fino a questo giorno compreso (AAAA-MM-GG).</translation>
    </message>
    <message>
        <source>The grade of a mode in moodle and oneroster exports: latest, best or average (the default).</source>
        <translation>La valutazione di una modalità nelle esportazioni moodle e oneroster: latest (l&apos;ultima serie), best (la serie migliore) o average (la media, predefinita).</translation>
    </message>
    <message>
        <source>CHOICE</source>
        <translation>SCELTA</translation>
    </message>
    <message>
        <source>Write everything stored about this pupil to --output as JSON; then stop.</source>
        <translation>Scrive in --output, in formato JSON, tutti i dati conservati su questo alunno; poi termina.</translation>
    </message>
    <message>
        <source>Erase every result, spelling and class-list entry of this pupil (with --yes); then stop.</source>
        <translation>Cancella tutti i risultati, le grafie e le voci nell&apos;elenco della classe di questo alunno (con --yes); poi termina.</translation>
    </message>
    <message>
        <source>Confirm an erasure.</source>
        <translation>Conferma una cancellazione.</translation>
    </message>
    <message>
        <source>--%1 belongs to --export, --export-pupil or --erase-pupil</source>
        <translation>--%1 va usato con --export, --export-pupil o --erase-pupil</translation>
    </message>
    <message>
        <source>Give one of --import-class-list, --export, --export-pupil and --erase-pupil at a time</source>
        <translation>Indichi una sola opzione alla volta tra --import-class-list, --export, --export-pupil e --erase-pupil</translation>
    </message>
    <message>
        <source>Unknown export format %1: choose csv, xlsx, moodle or oneroster</source>
        <translation>Formato di esportazione sconosciuto %1: scelga csv, xlsx, moodle o oneroster</translation>
    </message>
    <message>
        <source>Unknown grade %1: choose latest, best or average</source>
        <translation>Valutazione sconosciuta %1: scelga latest, best o average</translation>
    </message>
    <message>
        <source>%1 is not a day: write it as YYYY-MM-DD</source>
        <translation>%1 non è una data: la scriva come AAAA-MM-GG</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from è successivo a --to</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation>%1 manca, non è leggibile o non ha un id di programma alla riga 2.</translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation>Ignorato un datagramma malformato da %1: %2.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>apertura di %1</translation>
    </message>
    <message>
        <source>reading the older results</source>
        <translation>lettura dei risultati precedenti</translation>
    </message>
    <message>
        <source>copying the class list</source>
        <translation>copia dell&apos;elenco della classe</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation>
            <numerusform>Copiato %n risultato da %1, con l&apos;elenco della classe (alunni: %2) e le altre grafie dei nomi.</numerusform>
            <numerusform>Copiati %n risultati da %1, con l&apos;elenco della classe (alunni: %2) e le altre grafie dei nomi.</numerusform>
        </translation>
    </message>
    <message>
        <source>moving the results to %1</source>
        <translation>spostamento dei risultati in %1</translation>
    </message>
    <message>
        <source>starting the lesson %1</source>
        <translation>inizio della lezione %1</translation>
    </message>
    <message>
        <source>ending the lesson</source>
        <translation>fine della lezione</translation>
    </message>
    <message>
        <source>reading the lessons</source>
        <translation>lettura delle lezioni</translation>
    </message>
    <message>
        <source>removing a result</source>
        <translation>rimozione di un risultato</translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation>Risultato rimosso; si può recuperare da Visualizza › Risultati rimossi.</translation>
    </message>
    <message>
        <source>putting a result back</source>
        <translation>ripristino di un risultato</translation>
    </message>
    <message>
        <source>reading the removed results</source>
        <translation>lettura dei risultati rimossi</translation>
    </message>
    <message>
        <source>adding %1 to the class list</source>
        <translation>aggiunta di %1 all&apos;elenco della classe</translation>
    </message>
    <message>
        <source>reading the class list</source>
        <translation>lettura dell&apos;elenco della classe</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation>Elenco della classe: %1</translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation>Alunno e altre grafie</translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation>Aggiungi &amp;alunno...</translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation>Aggiungi &amp;grafia...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation>Un nome ricevuto appartiene a un alunno quando corrisponde al nome dell&apos;alunno o a un&apos;altra grafia, indipendentemente da maiuscole e spazi. I risultati stessi non vengono mai modificati.</translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation>Aggiungi un alunno</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation>Scelga prima l&apos;alunno.</translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation>Aggiungi una grafia</translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation>Un&apos;altra grafia del nome di questo alunno:</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importa un elenco della classe</translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation>Elenchi di nomi (*.csv *.txt);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation>Nomi aggiunti da %3: %1 su %2; gli altri erano già nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>In attesa del database: %1...</translation>
    </message>
    <message>
        <source>adding a pupil</source>
        <translation>aggiunta di un alunno</translation>
    </message>
    <message>
        <source>adding a spelling</source>
        <translation>aggiunta di una grafia</translation>
    </message>
    <message>
        <source>removing from the class list</source>
        <translation>rimozione dall&apos;elenco della classe</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>importazione di %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation>Panoramica della classe</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation>Criterio...</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Elenco della classe...</translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation>In difficoltà: %1.</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation>Non c&apos;è ancora un elenco della classe per quest&apos;aula: «Elenco della classe...» permette di crearlo o importarlo.</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Nessuna serie: %1</translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation>In difficoltà: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation>non è nell&apos;elenco della classe</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>nessuna serie</translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation>in difficoltà: %1</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1 — serie: %2; media: %3%</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation>Serie (lezione)</translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation>Serie (giorno)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation>Risultati rimossi</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Rimosso da</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Rimosso</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation>Tutte le modalità</translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation>Tutte le aule</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>dal %1 al %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation>File chiave</translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation>Copi il file chiave, chiamato esattamente MarkloKeyFile, sul computer di ogni alunno: nella cartella che contiene Vumo Tallimo (accanto a «Vumo Tallimo.app») oppure, dove Vumo Tallimo è stato installato come pacchetto, in /etc/vumo-tallimo/MarkloKeyFile. Da quel momento Vumo Tallimo invia ogni risultato a questo Marklo; non serve nessun&apos;altra impostazione.</translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation>&amp;Nuovo file chiave...</translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation>&amp;Apri file chiave...</translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation>Salva una &amp;copia...</translation>
    </message>
    <message>
        <source>New key file</source>
        <translation>Nuovo file chiave</translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation>Apri un file chiave</translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation>Salva una copia del file chiave</translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation>Non c&apos;è ancora un file chiave. Ne crei uno nuovo, oppure apra quello che la Sua scuola usa già.</translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation>File chiave: %1
Id di programma: %2
Gruppo: %3, porta UDP 5563</translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation>Creato un nuovo file chiave.</translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation>%1 non è un file chiave: non ha un id di programma alla riga 2.</translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation>Non c&apos;è ancora un file chiave da copiare: prima ne crei uno nuovo o apra quello che usa la Sua scuola.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>Impossibile sostituire %1.</translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation>Impossibile salvare una copia in %1.</translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation>Copia salvata in %1.</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation>Guida di Marklo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Marklo in cinque passi&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;File chiave.&lt;/b&gt; File › File chiave › Nuovo file chiave crea un file chiave. Lo copi, con il nome MarkloKeyFile, accanto a Vumo Tallimo sul computer di ogni alunno. Marklo raccoglie poi ogni risultato che quei computer inviano.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aula.&lt;/b&gt; File › Impostazioni dà il nome all&apos;aula che viene salvato con ogni risultato. Finché l&apos;aula non ha un nome, Marklo usa il nome del computer.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lezioni.&lt;/b&gt; Lezione › Inizia una lezione raggruppa i risultati che arrivano fino a Lezione › Termina la lezione.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filtri.&lt;/b&gt; La riga sopra la tabella mostra solo i risultati di un alunno, di una modalità di esercizio, di un&apos;aula, di una lezione o di un giorno, o di un intervallo di giorni. La riga di stato dice quanti risultati sono mostrati sul totale.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Guardare più da vicino.&lt;/b&gt; Un doppio clic su un risultato apre la pagina dell&apos;alunno; Visualizza › Panoramica della classe mostra come si distribuiscono i risultati mostrati. Entrambe si aggiornano con i nuovi risultati appena arrivano. File › Esporta CSV e Resoconto della classe (PDF) scrivono ciò che è mostrato.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Un risultato rimosso per errore si recupera da Visualizza › Risultati rimossi. Un database PostgreSQL condiviso si imposta in File › Impostazioni; la sua password va in ~/.pgpass, mai in Marklo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation>Informazioni su Marklo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Il quadro della classe dell&apos;insegnante per Vumo Tallimo: raccoglie i risultati degli alunni sulla rete della scuola, li conserva e li mostra per alunno e per classe.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation>&amp;File chiave...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Esporta &amp;CSV...</translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation>Esporta i risultati</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation>E&amp;lenco della classe...</translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation>&amp;Stampa il resoconto della classe...</translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation>Resoconto della classe con &amp;tutte le serie</translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation>&amp;Resoconto della classe (PDF)...</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Salva il resoconto della classe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Lezione</translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation>&amp;Inizia una lezione...</translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation>&amp;Termina la lezione</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation>&amp;Pagina dell&apos;alunno</translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation>Panoramica della &amp;classe</translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation>&amp;Risultati rimossi...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation>&amp;Guida di Marklo</translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation>&amp;Informazioni su Marklo</translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation>&amp;Rimuovi il risultato...</translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation>&amp;Aggiungi il nome all&apos;elenco della classe...</translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation>Inizia una lezione</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nome della lezione:</translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation>Rimuovi il risultato</translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation>Rimuovere il risultato di %1 (%2, ricevuto: %3)? Si può recuperare da Visualizza › Risultati rimossi.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>%n risultato esportato in %1</numerusform>
            <numerusform>%n risultati esportati in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation>Scritto il resoconto della classe %1</translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation>Marklo</translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation>Copiare i risultati?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation>Non copiare</translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation>Nessuna raccolta: scelga o crei un file chiave (File › File chiave...).</translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation>Raccolta per l&apos;id di programma «%1» (gruppo %2, porta UDP %3).</translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation>Aula: %1.</translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation>Aula: %1 (ancora senza nome: File › Impostazioni).</translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation>Database: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation>Lezione: %1.</translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation>Risultati in attesa</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n risultato è in attesa del database.

È conservato in %1 e verrà salvato quando Marklo si riavvierà e raggiungerà il database.</numerusform>
            <numerusform>%n risultati sono in attesa del database.

Sono conservati in %1 e verranno salvati quando Marklo si riavvierà e raggiungerà il database.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continua ad aspettare</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Risultati</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Questa lezione: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Oggi, %1</translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation>Il risultato è di un&apos;altra aula, %1.</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Tutti i risultati</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Resoconto della classe</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation>
            <numerusform>Copiare %n risultato da %1 in %2, con l&apos;elenco della classe di %3 e le altre grafie dei nomi? Un risultato o un nome che è già in %2 non viene copiato di nuovo.</numerusform>
            <numerusform>Copiare i %n risultati da %1 in %2, con l&apos;elenco della classe di %3 e le altre grafie dei nomi? Un risultato o un nome che è già in %2 non viene copiato di nuovo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>In attesa del database: %1...</translation>
    </message>
    <message>
        <source>S&amp;chool&apos;s Systems</source>
        <translation>Sistemi &amp;della scuola</translation>
    </message>
    <message>
        <source>&amp;Import a Class List...</source>
        <translation>&amp;Importa un elenco della classe...</translation>
    </message>
    <message>
        <source>Export a &amp;Workbook (.xlsx)...</source>
        <translation>Esporta una cartella di &amp;lavoro (.xlsx)...</translation>
    </message>
    <message>
        <source>Export Grades for &amp;Moodle...</source>
        <translation>Esporta le valutazioni per &amp;Moodle...</translation>
    </message>
    <message>
        <source>Export a &amp;OneRoster Gradebook...</source>
        <translation>Esporta le valutazioni per &amp;OneRoster...</translation>
    </message>
    <message>
        <source>Export a &amp;Pupil&apos;s Data...</source>
        <translation>Esporta i &amp;dati di un alunno...</translation>
    </message>
    <message>
        <source>&amp;Erase a Pupil...</source>
        <translation>&amp;Cancella i dati di un alunno...</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importa un elenco della classe</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)</source>
        <translation>Elenchi della classe (*.csv *.txt);;Manifest OneRoster (manifest.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Importing the class list</source>
        <translation>Importazione dell&apos;elenco della classe</translation>
    </message>
    <message>
        <source>The latest round</source>
        <translation>L&apos;ultima serie</translation>
    </message>
    <message>
        <source>The best round</source>
        <translation>La serie migliore</translation>
    </message>
    <message>
        <source>The average of the rounds</source>
        <translation>La media delle serie</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Valutazioni</translation>
    </message>
    <message>
        <source>Each practice mode&apos;s grade is:</source>
        <translation>La valutazione di ogni modalità di esercizio è:</translation>
    </message>
    <message>
        <source>Export a Workbook</source>
        <translation>Esporta una cartella di lavoro</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Cartelle di lavoro (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Grades for Moodle</source>
        <translation>Esporta le valutazioni per Moodle</translation>
    </message>
    <message>
        <source>Export a OneRoster Gradebook (a folder)</source>
        <translation>Esporta le valutazioni per OneRoster (una cartella)</translation>
    </message>
    <message>
        <source>Exporting the grades</source>
        <translation>Esportazione delle valutazioni</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <translation>Alunno:</translation>
    </message>
    <message>
        <source>Export a Pupil&apos;s Data</source>
        <translation>Esporta i dati di un alunno</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the pupil&apos;s data</source>
        <translation>Esportazione dei dati dell&apos;alunno</translation>
    </message>
    <message>
        <source>Erase a Pupil</source>
        <translation>Cancella i dati di un alunno</translation>
    </message>
    <message>
        <source>Finding the pupil&apos;s data</source>
        <translation>Ricerca dei dati dell&apos;alunno</translation>
    </message>
    <message>
        <source>No pupil named %1 is in %2.</source>
        <translation>In %2 non c&apos;è nessun alunno di nome %1.</translation>
    </message>
    <message>
        <source>Erase everything stored about %1 in %2: %3? This cannot be undone. Afterwards only the date and the number of rows erased remain.</source>
        <translation>Cancellare tutto ciò che è conservato su %1 in %2: %3? L&apos;operazione non si può annullare. Dopo restano solo la data e il numero delle righe cancellate.</translation>
    </message>
    <message>
        <source>Erasing the pupil</source>
        <translation>Cancellazione dei dati dell&apos;alunno</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>Dati di %1 cancellati: %2</translation>
    </message>
    <message>
        <source>Removing old results</source>
        <translation>Rimozione dei risultati vecchi</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation>Alunno: %1</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ultima</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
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
        <translation>Resoconto della classe: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation>%1
Non è nell&apos;elenco della classe di %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alunno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Ora dell&apos;alunno</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Ricevuto</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation>Lasci vuoto il campo «Database» per conservare i risultati su questo computer. Per il server PostgreSQL condiviso della scuola, scriva postgresql://utente@server/database; la password va in ~/.pgpass, mai qui.</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Aula:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Keep every result</source>
        <translation>Conserva tutti i risultati</translation>
    </message>
    <message>
        <source> months</source>
        <translation> </translation>
    </message>
    <message>
        <source>Results older than this are removed at start and once a day.</source>
        <translation>I risultati più vecchi di così vengono rimossi all&apos;avvio e una volta al giorno.</translation>
    </message>
    <message>
        <source>Keep results for:</source>
        <translation>Conserva i risultati (mesi):</translation>
    </message>
</context>
<context>
    <name>tallimo::store</name>
    <message>
        <source>Cannot read the journal %1</source>
        <translation>Impossibile leggere il registro %1</translation>
    </message>
    <message>
        <source>A running Marklo still holds results of this pupil in its journal %1; try again once they are stored or Marklo is closed</source>
        <translation>Un Marklo in esecuzione ha ancora risultati di questo alunno nel suo registro %1; riprovi quando saranno salvati o quando Marklo sarà chiuso</translation>
    </message>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Impossibile scrivere il registro %1</translation>
    </message>
    <message>
        <source>Cannot update the class list</source>
        <translation>Impossibile aggiornare l&apos;elenco della classe</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Impossibile avviare una transazione</translation>
    </message>
</context>
<context>
    <name>tallimo::store::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation>Impossibile leggere l&apos;elenco della classe</translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation>Impossibile aggiungere l&apos;alunno</translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation>Un alunno deve avere un nome</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Impossibile avviare una transazione</translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation>Impossibile aggiungere gli alunni</translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation>Impossibile rimuovere l&apos;alunno</translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation>Un nome vuoto non può essere un&apos;altra grafia</translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation>Impossibile aggiungere l&apos;altra grafia</translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation>L&apos;alunno non è più nell&apos;elenco della classe</translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation>Impossibile rimuovere l&apos;altra grafia</translation>
    </message>
</context>
<context>
    <name>tallimo::store::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Impossibile scrivere il registro %1</translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation>Tutti i registri accanto a %1 sono già usati da altri programmi.</translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation>nessuna risposta da %1 s</translation>
    </message>
</context>
</TS>
