<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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
Raccoglie i risultati che Vumo Tallimo invia attraverso la rete della classe alla
fine di una serie, e stampa ciascuno come una riga CSV:
  nome, prodotto, livello, punteggio, ora e data

Preparare una classe:
  1. Crei una volta sola un file chiave (contiene un nuovo id di programma casuale):
       tallimo-collector --new-key-file MarkloKeyFile
  2. Copi quel file, chiamato esattamente MarkloKeyFile, nella cartella che
     contiene Vumo Tallimo sul computer di ogni alunno. Vumo Tallimo chiederà
     allora il nome dell&apos;alunno alla fine di una serie e invierà il risultato.
  3. Sul computer dell&apos;insegnante, avvii la raccolta e la lasci in funzione:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     La fermi con Ctrl+C. Il file CSV si apre con qualsiasi foglio di calcolo.

Su un computer senza schermo, il programma di raccolta può anche conservare i
risultati nel database di Marklo, in un file SQLite o nel server PostgreSQL della
scuola:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Aula 4&quot; \
      --database &apos;postgresql://insegnante@db.scuola.example/marklo&apos;
La password di PostgreSQL non si scrive mai sulla riga di comando: viene da
~/.pgpass, da un file di servizio (PGSERVICE) o da PGPASSWORD.

Tutti i computer devono essere sulla stessa rete locale, e il firewall
dell&apos;insegnante deve lasciare entrare la porta UDP 5563. I risultati inviati
mentre il programma di raccolta non è in funzione vanno persi: niente viene
inviato di nuovo.</translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation>tallimo-collector: %1
Provi &apos;tallimo-collector --help&apos;.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation>Raccoglie per l&apos;id di programma alla riga 2 di questo file chiave.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation>Scrive un nuovo file chiave con un nuovo id di programma casuale, poi raccoglie per quell&apos;id. Un file esistente non viene mai sovrascritto.</translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation>Aggiunge anche ogni risultato a questo file CSV (quando il file è nuovo viene scritta una riga di intestazione).</translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation>Salva ogni risultato in questo database prima di stamparlo, come fa Marklo: un file SQLite (un percorso, o sqlite:PERCORSO) oppure postgresql://UTENTE@HOST:PORTA/DATABASE (funzionano anche ?host=/cartella/socket, ?sslmode=..., ?service=...).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>destinazione</translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation>L&apos;aula da cui provengono i risultati salvati (con --database; predefinito: il nome di questo computer).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation>Si ferma dopo questo numero di risultati.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation>Si ferma dopo questo numero di secondi (con --count: stato di uscita 3 se sono arrivati meno risultati).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation>Raccoglie per questo id di programma (riga 2 del file chiave degli alunni).</translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation>indichi un solo id di programma</translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation>indichi esattamente una di queste cose: un id di programma, --key-file oppure --new-key-file</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>l&apos;id di programma è vuoto</translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation>--classroom va usato con --database</translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation>--count richiede un numero intero uguale o maggiore di 1</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
        <translation>--timeout richiede un numero di secondi maggiore di 0 (al massimo 24 giorni)</translation>
    </message>
    <message>
        <source>program-id</source>
        <translation>id-programma</translation>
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
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation>Attenzione: %1</translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation>Salvataggio dei risultati in %1 (aula «%2»).</translation>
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
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation>Raccolta per l&apos;id di programma «%1» (gruppo %2, porta UDP %3). In attesa dei risultati...</translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation>Ricevuti: %1; ignorati: %2.</translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation>Ignorato un datagramma di %1 proveniente da %2: %3 (ignorati finora: %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed datagram(s)</source>
        <translation>
            <numerusform>%n datagramma malformato</numerusform>
            <numerusform>%n datagrammi malformati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation>salvataggio di ciò che era in attesa in %2 all&apos;ultimo arresto: %1.</translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation>impossibile salvare un risultato nel database %1: %2
I risultati vengono comunque stampati e conservati in %3; saranno salvati quando il database li accetterà di nuovo (nuovo tentativo tra %4 s).</translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation>il database %1 rifiuta i risultati: %2 (in attesa: %3).</translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation>il database %1 non risponde (%2); i risultati vengono comunque stampati e conservati in %3 (in attesa: %4).</translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation>il database %1 ha accettato ciò che era in attesa: %2.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation>salvataggio non riuscito nel database %2 (%3): %1
Si trovano nell&apos;output qui sopra e sono conservati in %4, per essere salvati al prossimo avvio.</translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation>impossibile aggiungere a %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n risultato</numerusform>
            <numerusform>%n risultati</numerusform>
        </translation>
    </message>
</context>
</TS>
