<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
Recueille les résultats que Vumo Tallimo envoie par le réseau de la classe à la
fin d&apos;une série, et affiche chacun sous forme d&apos;une ligne CSV&#xa0;:
  nom, produit, niveau, score, heure et date

Mise en place dans une classe&#xa0;:
  1. Créez une fois un fichier clé (il contient un identifiant de programme
     aléatoire)&#xa0;:
       tallimo-collector --new-key-file MarkloKeyFile
  2. Copiez ce fichier, nommé exactement MarkloKeyFile, dans le dossier de
     Vumo Tallimo sur l&apos;ordinateur de chaque élève. Vumo Tallimo demande alors
     le nom de l&apos;élève à la fin d&apos;une série et envoie le résultat.
  3. Sur l&apos;ordinateur de l&apos;enseignant, lancez la collecte et laissez-la
     tourner&#xa0;:
       tallimo-collector --key-file MarkloKeyFile --append-to results.csv
     Arrêtez-la avec Ctrl+C. Le fichier CSV s&apos;ouvre dans tout tableur.

Sur une machine sans écran, le collecteur peut aussi ranger les résultats dans
la base de Marklo, un fichier SQLite ou le serveur PostgreSQL de l&apos;école&#xa0;:
  tallimo-collector --key-file MarkloKeyFile --classroom &quot;Salle 4&quot; \
      --database &apos;postgresql://enseignant@db.ecole.example/marklo&apos;
Un mot de passe PostgreSQL n&apos;est jamais donné sur la ligne de commande&#xa0;:
il vient de ~/.pgpass, d&apos;un fichier de service (PGSERVICE) ou de PGPASSWORD.

Tous les ordinateurs doivent être sur le même réseau local, et le pare-feu de
l&apos;enseignant doit laisser entrer le port UDP 5563. Les résultats envoyés quand
le collecteur ne tourne pas sont perdus&#xa0;; rien n&apos;est renvoyé.</translation>
    </message>
    <message>
        <source>tallimo-collector: %1
Try &apos;tallimo-collector --help&apos;.</source>
        <translation>tallimo-collector&#xa0;: %1
Essayez «&#xa0;tallimo-collector --help&#xa0;».</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Collect for the program id in line 2 of this key file.</source>
        <translation>Recueillir pour l&apos;identifiant de programme de la ligne 2 de ce fichier clé.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Write a new key file with a fresh random program id, then collect for it. An existing file is never overwritten.</source>
        <translation>Écrire un nouveau fichier clé avec un nouvel identifiant de programme aléatoire, puis recueillir pour lui. Un fichier existant n&apos;est jamais écrasé.</translation>
    </message>
    <message>
        <source>Also append every result to this CSV file (a header line is written when the file is new).</source>
        <translation>Ajouter aussi chaque résultat à ce fichier CSV (une ligne d&apos;en-tête est écrite quand le fichier est nouveau).</translation>
    </message>
    <message>
        <source>Store every result in this database before printing it, as Marklo does: an SQLite file (a path, or sqlite:PATH) or postgresql://USER@HOST:PORT/DATABASE (?host=/socket/folder, ?sslmode=..., ?service=... also work).</source>
        <translation>Enregistrer chaque résultat dans cette base de données avant de l&apos;afficher, comme le fait Marklo&#xa0;: un fichier SQLite (un chemin, ou sqlite:CHEMIN) ou postgresql://UTILISATEUR@SERVEUR:PORT/BASE (?host=/socket/folder, ?sslmode=..., ?service=... fonctionnent aussi).</translation>
    </message>
    <message>
        <source>target</source>
        <translation>cible</translation>
    </message>
    <message>
        <source>The classroom that the stored results come from (with --database; default: this computer&apos;s name).</source>
        <translation>La classe d&apos;où viennent les résultats enregistrés (avec --database&#xa0;; par défaut&#xa0;: le nom de cet ordinateur).</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Stop after this many results.</source>
        <translation>S&apos;arrêter après ce nombre de résultats.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Stop after this many seconds (with --count: exit status 3 if fewer results arrived).</source>
        <translation>S&apos;arrêter après ce nombre de secondes (avec --count&#xa0;: code de sortie 3 si moins de résultats sont arrivés).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Collect for this program id (line 2 of the pupils&apos; key file).</source>
        <translation>Recueillir pour cet identifiant de programme (ligne 2 du fichier clé des élèves).</translation>
    </message>
    <message>
        <source>give only one program id</source>
        <translation>ne donnez qu&apos;un seul identifiant de programme</translation>
    </message>
    <message>
        <source>give exactly one of: a program id, --key-file or --new-key-file</source>
        <translation>donnez exactement un seul des éléments suivants&#xa0;: un identifiant de programme, --key-file ou --new-key-file</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>l&apos;identifiant de programme est vide</translation>
    </message>
    <message>
        <source>--classroom goes with --database</source>
        <translation>--classroom va avec --database</translation>
    </message>
    <message>
        <source>--count needs a whole number of 1 or more</source>
        <translation>--count demande un nombre entier de 1 ou plus</translation>
    </message>
    <message>
        <source>--timeout needs a number of seconds above 0 (at most 24 days)</source>
        <translation>--timeout demande un nombre de secondes supérieur à 0 (au plus 24 jours)</translation>
    </message>
    <message>
        <source>program-id</source>
        <translation>id-programme</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>un rapport de score</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>trop court pour un en-tête de message</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>plus grand qu&apos;un rapport de score ne peut l&apos;être</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>son champ de longueur ne correspond pas à sa taille</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>ce n&apos;est pas un rapport de score (mauvais numéro de commande)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>son texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 existe déjà&#xa0;; un fichier clé n&apos;est jamais écrasé&#xa0;: utilisez-le tel quel, ou choisissez un autre nom</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Reconnaissance simple</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Soustractions</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplifier des fractions</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Estimer des fractions</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Mode inconnu</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>Vumo Tallimo n&apos;envoie rien pour un identifiant de programme de 4 caractères ou moins, comme «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, réservé au multicast spécifique à la source</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, réservé au trafic de contrôle du réseau lui-même</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>L&apos;identifiant de programme «&#xa0;%1&#xa0;» envoie au groupe %2, dans %3&#xa0;: les commutateurs et routeurs du réseau risquent de ne pas transmettre ses résultats. Créez un nouveau fichier clé pour la classe si les résultats n&apos;arrivent pas.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>l&apos;identifiant de programme est vide</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 est manquant, illisible ou n&apos;a pas d&apos;identifiant de programme sur sa ligne 2</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Fichier clé %1 écrit avec le nouvel identifiant de programme «&#xa0;%2&#xa0;». Copiez-le, sous le nom MarkloKeyFile, à côté de Vumo Tallimo sur l&apos;ordinateur de chaque élève.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé&#xa0;: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>sa première ligne ne se termine pas dans ses premiers %1 Mio</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>sa deuxième ligne ne se termine pas dans %1 Kio</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>sa deuxième ligne contient un octet NUL</translation>
    </message>
</context>
<context>
    <name>tallimo-collector</name>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Storing the results in %1 (classroom &quot;%2&quot;).</source>
        <translation>Enregistrement des résultats dans %1 (classe «&#xa0;%2&#xa0;»).</translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>impossible d&apos;utiliser le port UDP %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>impossible de rejoindre le groupe %1 (cet ordinateur est-il connecté à un réseau&#xa0;?)&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>tallimo::collector::Collector</name>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3). Waiting for results...</source>
        <translation>Collecte pour l&apos;identifiant de programme «&#xa0;%1&#xa0;» (groupe %2, port UDP %3). En attente de résultats...</translation>
    </message>
    <message>
        <source>Received %1; ignored %2.</source>
        <translation>Reçus&#xa0;: %1&#xa0;; ignorés&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Ignored a datagram of %1 from %2: %3 (%4 ignored so far).</source>
        <translation>Datagramme de %1 venant de %2 ignoré&#xa0;: %3 (total ignoré&#xa0;: %4).</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n malformed datagram(s)</source>
        <translation>
            <numerusform>%n datagramme mal formé</numerusform>
            <numerusform>%n datagrammes mal formés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tallimo::collector::ReportRecorder</name>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>storing the %1 that waited in %2 when it last stopped.</source>
        <translation>enregistrement de %1 en attente dans %2 depuis le dernier arrêt.</translation>
    </message>
    <message>
        <source>could not store a result in the database %1: %2
The results are still printed and kept in %3; they will be stored when the database takes them again (trying again in %4 s).</source>
        <translation>impossible d&apos;enregistrer un résultat dans la base de données %1&#xa0;: %2
Les résultats sont toujours affichés et gardés dans %3&#xa0;; ils seront enregistrés quand la base de données les acceptera de nouveau (nouvel essai dans %4&#xa0;s).</translation>
    </message>
    <message>
        <source>the database %1 refuses the results: %2 (%3 waiting).</source>
        <translation>la base de données %1 refuse les résultats&#xa0;: %2 (%3 en attente).</translation>
    </message>
    <message>
        <source>the database %1 does not answer (%2); the results are still printed and kept in %3 (%4 waiting).</source>
        <translation>la base de données %1 ne répond pas (%2)&#xa0;; les résultats sont toujours affichés et gardés dans %3 (%4 en attente).</translation>
    </message>
    <message>
        <source>the database %1 took the %2 that had waited for it.</source>
        <translation>la base de données %1 a accepté %2 en attente.</translation>
    </message>
    <message>
        <source>%1 could not be stored in the database %2: %3
They are in the output above, and kept in %4 to be stored at the next start.</source>
        <translation>impossible d&apos;enregistrer %1 dans la base de données %2&#xa0;: %3
Voir la sortie ci-dessus&#xa0;; tout est gardé dans %4 et sera enregistré au prochain démarrage.</translation>
    </message>
    <message>
        <source>could not append to %1: %2</source>
        <translation>impossible d&apos;ajouter à %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
</context>
</TS>
