<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation>Le tableau de bord de la classe pour Vumo Tallimo</translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation>Marklo recueille sur le réseau de la classe les résultats des séries de Vumo Tallimo dès que les élèves les terminent, garde chacun en sécurité dans une base de données et les affiche en direct, par élève et par classe, avec des graphiques, un export CSV et un bilan de classe imprimable. Plusieurs classes peuvent partager une même base de données PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation>L&apos;adresse de la base de données n&apos;est pas une URL valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation>Un mot de passe ne se met pas dans l&apos;adresse de la base de données. Mettez-le plutôt dans ~/.pgpass (ou dans un fichier de service PostgreSQL, ou dans PGPASSWORD).</translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation>Le port de base de données «&#xa0;%1&#xa0;» n&apos;est pas un numéro de port.</translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation>L&apos;option de base de données «&#xa0;%1&#xa0;» ne fait pas partie de celles qui sont transmises à PostgreSQL.</translation>
    </message>
    <message>
        <source>No database was named.</source>
        <translation>Aucune base de données n&apos;a été indiquée.</translation>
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
    <name>DesktopEntry</name>
    <message>
        <source>Class Board</source>
        <translation>Tableau de bord de la classe</translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation>Recueillir et suivre les résultats Vumo Tallimo de vos élèves</translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation>fractions;résultats;classe;enseignant;professeur;école;results;class;teacher;</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation>(aucun nom indiqué)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>every day</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <translation>%1 (pas sur la liste de la classe)</translation>
    </message>
    <message>
        <source>%1 (no school id)</source>
        <translation>%1 (sans identifiant de l&apos;école)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>School id</source>
        <translation>Identifiant de l&apos;école</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>%1: average %</source>
        <translation>%1 : moyenne %</translation>
    </message>
    <message>
        <source>%1: last %</source>
        <translation>%1 : dernière %</translation>
    </message>
    <message>
        <source>%1: best %</source>
        <translation>%1 : meilleure %</translation>
    </message>
    <message>
        <source>%1: struggling</source>
        <translation>%1 : en difficulté</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Heure de l&apos;élève</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Class list</source>
        <translation>Liste de la classe</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Other spellings</source>
        <translation>Autres orthographes</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Name the file to write with --output</source>
        <translation>Indiquez le fichier à écrire avec --output</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>Le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Class list of %1: %2 pupils added, %3 updated</source>
        <translation>Liste de la classe %1 : %2 élèves ajoutés, %3 mis à jour</translation>
    </message>
    <message>
        <source>Wrote %1 results to %2</source>
        <translation>%1 résultats écrits dans %2</translation>
    </message>
    <message>
        <source>No pupil named %1 is in the database</source>
        <translation>Aucun élève nommé %1 n&apos;est dans la base de données</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>%1 écrits dans %2</translation>
    </message>
    <message>
        <source>Erasing %1 removes %2. Nothing was erased: add --yes to erase it.</source>
        <translation>Effacer %1 supprime %2. Rien n&apos;a été effacé : ajoutez --yes pour l&apos;effacer.</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>%1 effacé : %2</translation>
    </message>
    <message>
        <source>Wrote the grades of %1 for %2 to %3</source>
        <translation>Notes de %1 pour %2 écrites dans %3</translation>
    </message>
    <message>
        <source>No OneRoster roster named this class&apos;s id; the classroom&apos;s name stands for it, so import the roster before the marks</source>
        <translation>Aucune liste OneRoster n&apos;a donné l&apos;identifiant de cette classe ; le nom de la classe le remplace, importez donc la liste avant les notes</translation>
    </message>
    <message>
        <source>Left out, as the school&apos;s systems would not know them: %1</source>
        <translation>Laissés de côté, car les systèmes de l&apos;école ne les connaîtraient pas : %1</translation>
    </message>
    <message>
        <source>Name the classroom with --classroom</source>
        <translation>Indiquez la classe avec --classroom</translation>
    </message>
    <message>
        <source>There is no database %1</source>
        <translation>La base de données %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 is not a OneRoster roster: it has no manifest.csv</source>
        <translation>%1 n&apos;est pas une liste OneRoster : il n&apos;a pas de manifest.csv</translation>
    </message>
    <message>
        <source>The roster&apos;s manifest names no OneRoster 1.x version</source>
        <translation>Le manifeste de la liste ne nomme aucune version 1.x de OneRoster</translation>
    </message>
    <message>
        <source>The roster needs users.csv and enrollments.csv</source>
        <translation>La liste a besoin de users.csv et enrollments.csv</translation>
    </message>
    <message>
        <source>The roster enrols no student in any class</source>
        <translation>La liste n&apos;inscrit aucun élève dans aucune classe</translation>
    </message>
    <message>
        <source>The roster has several classes (%1); name one with the classroom</source>
        <translation>La liste contient plusieurs classes (%1) ; nommez-en une comme classe</translation>
    </message>
    <message>
        <source>There is no file %1</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 is not a class list: it names no pupil</source>
        <translation>%1 n&apos;est pas une liste de la classe : elle ne nomme aucun élève</translation>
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
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation>Toutes les séances et tous les jours</translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation>Séances de %1</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Jour %1</translation>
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
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n résultat</numerusform>
            <numerusform>%n résultats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation>
            <numerusform>%n résultat supprimé</numerusform>
            <numerusform>%n résultats supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation>
            <numerusform>%n orthographe du nom</numerusform>
            <numerusform>%n orthographes du nom</numerusform>
        </translation>
    </message>
    <message>
        <source>the class-list entry in %1</source>
        <translation>l&apos;inscription sur la liste de la classe %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation>Ajouter à la liste de la classe</translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation>Un nouvel élève&#xa0;: %1</translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation>Une autre orthographe de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation>«&#xa0;%1&#xa0;» ne figure sur aucune liste de classe. C&apos;est&#xa0;:</translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation>Qui est en difficulté</translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation>Un élève est en difficulté dans un mode quand la moyenne est inférieure à</translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation>nombre de dernières séries du mode prises en compte&#xa0;:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation>%1&#xa0;: aucune série</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1&#xa0;: séries&#xa0;: %2, moyenne&#xa0;: %3&#xa0;%</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Score (%)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation>Évolution par mode (score en&#xa0;%)</translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation>Impossible de lire le journal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation>Impossible d&apos;écrire le journal %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation>Impossible d&apos;écrire le journal %1 sur le disque</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation>Le pilote de base de données Qt %1 n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation>Impossible d&apos;ouvrir la base de données %1</translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation>Impossible de passer la base de données %1 en journalisation anticipée (WAL)</translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation>Un autre programme garde la base de données %1 pour lui seul</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Impossible de démarrer une transaction</translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation>Impossible de verrouiller la base de données pour sa mise à niveau</translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation>Impossible de préparer la base de données</translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation>La base de données a été créée par un Marklo plus récent (version de schéma %1&#xa0;; ce Marklo connaît jusqu&apos;à la version %2). Veuillez mettre Marklo à jour.</translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation>Impossible de mettre la base de données à niveau vers la version %1</translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation>Impossible de mettre la base de données à niveau</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>La base de données n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation>Impossible d&apos;enregistrer un résultat</translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation>Impossible de lire les résultats</translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation>Impossible de nommer la classe</translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation>Impossible de déplacer le résultat</translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation>Le résultat n&apos;existe plus, ou appartient à une autre classe que %1</translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation>Impossible de lire les résultats supprimés</translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation>Impossible de commencer la séance</translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation>Impossible de terminer la séance</translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation>Impossible de lire les séances</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>Résultats affichés&#xa0;: %1 sur %n</numerusform>
            <numerusform>Résultats affichés&#xa0;: %1 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>&#xa0;; %n datagramme mal formé ignoré</numerusform>
            <numerusform>&#xa0;; %n datagrammes mal formés ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation>&#xa0;; %1 en attente de la base de données</translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation>La base de données est injoignable&#xa0;; nouvel essai dans %1&#xa0;s (%2)</translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation>La base de données ne répond pas (%1)</translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation>La base de données n&apos;accepte pas les résultats (%1)</translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation>la dernière série d&apos;un mode en dessous de %1&#xa0;%</translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation>une moyenne inférieure à %1&#xa0;% sur les %2 dernières séries d&apos;un mode</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation>impossible de commencer la collecte&#xa0;; voir la ligne d&apos;état de la fenêtre</translation>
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
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Date et heure (élève)</translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation>Reçu (UTC)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Expéditeur</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Bilan de classe</translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation>Classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Période&#xa0;: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation>Séries&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation>Élèves&#xa0;: %1 (pas de liste de classe)</translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation>Élèves sur la liste de la classe&#xa0;: %1&#xa0;; ayant joué&#xa0;: %2</translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation>Noms absents de toute liste de classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation>N&apos;ont pas joué&#xa0;:</translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation>En difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation>En difficulté signifie&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation>Pour chaque mode&#xa0;: score moyen / dernier / meilleur en&#xa0;%&#xa0;; «&#xa0;!&#xa0;» signale une difficulté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation>«&#xa0;*&#xa0;» signale un nom qui n&apos;est pas sur la liste de la classe.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation>Bilan de classe&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation>Marklo, le tableau de bord de la classe&#xa0;: recueille les résultats Vumo Tallimo des élèves.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation>Recueillir pour l&apos;identifiant de programme de ce fichier clé.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation>Garder les résultats dans ce fichier SQLite ou cette base de données PostgreSQL (postgresql://utilisateur@serveur:port/nom&#xa0;; le mot de passe vient de ~/.pgpass).</translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation>BASE</translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation>Le nom de la classe enregistré avec chaque résultat.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Import the classroom&apos;s class list: a OneRoster roster (its folder or manifest.csv), a Moodle participants export, or a list of names; then stop.</source>
        <translation>Importer la liste de la classe : une liste OneRoster (son dossier ou manifest.csv), un export des participants Moodle ou une liste de noms ; puis s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Write the classroom&apos;s results as csv, xlsx, moodle (grade import) or oneroster (gradebook folder) to --output; then stop.</source>
        <translation>Écrire les résultats de la classe en csv, xlsx, moodle (import de notes) ou oneroster (dossier de carnet de notes) dans --output ; puis s&apos;arrêter.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>The file or folder an export writes.</source>
        <translation>Le fichier ou le dossier qu&apos;écrit un export.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CHEMIN</translation>
    </message>
    <message>
        <source>Export from this day on (YYYY-MM-DD).</source>
        <translation>Exporter à partir de ce jour (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>Export up to this day (YYYY-MM-DD).</source>
        <translation>Exporter jusqu&apos;à ce jour (AAAA-MM-JJ).</translation>
    </message>
    <message>
        <source>The grade of a mode in moodle and oneroster exports: latest, best or average (the default).</source>
        <translation>La note d&apos;un mode dans les exports moodle et oneroster : latest (dernière), best (meilleure) ou average (moyenne, par défaut).</translation>
    </message>
    <message>
        <source>CHOICE</source>
        <translation>CHOIX</translation>
    </message>
    <message>
        <source>Write everything stored about this pupil to --output as JSON; then stop.</source>
        <translation>Écrire tout ce qui est enregistré sur cet élève dans --output en JSON ; puis s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Erase every result, spelling and class-list entry of this pupil (with --yes); then stop.</source>
        <translation>Effacer chaque résultat, orthographe et inscription sur la liste de la classe de cet élève (avec --yes) ; puis s&apos;arrêter.</translation>
    </message>
    <message>
        <source>Confirm an erasure.</source>
        <translation>Confirmer un effacement.</translation>
    </message>
    <message>
        <source>--%1 belongs to --export, --export-pupil or --erase-pupil</source>
        <translation>--%1 va avec --export, --export-pupil ou --erase-pupil</translation>
    </message>
    <message>
        <source>Give one of --import-class-list, --export, --export-pupil and --erase-pupil at a time</source>
        <translation>Donnez un seul de --import-class-list, --export, --export-pupil et --erase-pupil à la fois</translation>
    </message>
    <message>
        <source>Unknown export format %1: choose csv, xlsx, moodle or oneroster</source>
        <translation>Format d&apos;export inconnu %1 : choisissez csv, xlsx, moodle ou oneroster</translation>
    </message>
    <message>
        <source>Unknown grade %1: choose latest, best or average</source>
        <translation>Note inconnue %1 : choisissez latest, best ou average</translation>
    </message>
    <message>
        <source>%1 is not a day: write it as YYYY-MM-DD</source>
        <translation>%1 n&apos;est pas un jour : écrivez-le AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from est après --to</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation>%1 est manquant, illisible ou n&apos;a pas d&apos;identifiant de programme sur sa ligne 2.</translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation>Datagramme mal formé venant de %1 ignoré&#xa0;: %2.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>ouverture de %1</translation>
    </message>
    <message>
        <source>reading the older results</source>
        <translation>lecture des résultats plus anciens</translation>
    </message>
    <message>
        <source>copying the class list</source>
        <translation>copie de la liste de classe</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation>
            <numerusform>%n résultat copié depuis %1, avec la liste de classe (%2 élèves) et leurs autres orthographes.</numerusform>
            <numerusform>%n résultats copiés depuis %1, avec la liste de classe (%2 élèves) et leurs autres orthographes.</numerusform>
        </translation>
    </message>
    <message>
        <source>moving the results to %1</source>
        <translation>déplacement des résultats vers %1</translation>
    </message>
    <message>
        <source>starting the lesson %1</source>
        <translation>début de la séance %1</translation>
    </message>
    <message>
        <source>ending the lesson</source>
        <translation>fin de la séance</translation>
    </message>
    <message>
        <source>reading the lessons</source>
        <translation>lecture des séances</translation>
    </message>
    <message>
        <source>removing a result</source>
        <translation>suppression d&apos;un résultat</translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation>Résultat supprimé&#xa0;; Affichage, Résultats supprimés permet de le remettre.</translation>
    </message>
    <message>
        <source>putting a result back</source>
        <translation>rétablissement d&apos;un résultat</translation>
    </message>
    <message>
        <source>reading the removed results</source>
        <translation>lecture des résultats supprimés</translation>
    </message>
    <message>
        <source>adding %1 to the class list</source>
        <translation>ajout de %1 à la liste de classe</translation>
    </message>
    <message>
        <source>reading the class list</source>
        <translation>lecture de la liste de classe</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation>Liste de la classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation>Élève et autres orthographes</translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation>&amp;Ajouter un élève...</translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation>Ajouter une &amp;orthographe...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation>Un nom reçu appartient à un élève quand il correspond au nom de l&apos;élève ou à une autre orthographe, quelles que soient les majuscules et les espaces. Les résultats eux-mêmes ne sont jamais modifiés.</translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation>Ajouter un élève</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation>Choisissez d&apos;abord l&apos;élève.</translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation>Ajouter une orthographe</translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation>Autre orthographe du nom de cet élève&#xa0;:</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importer une liste de classe</translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation>Listes de noms (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation>Noms ajoutés depuis %3&#xa0;: %1 sur %2&#xa0;; les autres étaient déjà sur la liste.</translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>En attente de la base de données&#xa0;: %1...</translation>
    </message>
    <message>
        <source>adding a pupil</source>
        <translation>ajout d&apos;un élève</translation>
    </message>
    <message>
        <source>adding a spelling</source>
        <translation>ajout d&apos;une orthographe</translation>
    </message>
    <message>
        <source>removing from the class list</source>
        <translation>retrait de la liste de classe</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>importation de %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation>Vue d&apos;ensemble de la classe</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation>Critère...</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Liste de la classe...</translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation>En difficulté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>personne</translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation>Pas encore de liste de classe pour cette classe&#xa0;: «&#xa0;Liste de la classe...&#xa0;» permet d&apos;en ajouter ou d&apos;en importer une.</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>N&apos;ont pas joué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation>En difficulté&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation>pas sur la liste de la classe</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>n&apos;a pas joué</translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation>en difficulté&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1&#xa0;: séries&#xa0;: %2, moyenne&#xa0;: %3&#xa0;%</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation>Séries de la séance</translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation>Séries du jour</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation>Résultats supprimés</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Supprimé par</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimé le</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation>Tous les modes</translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation>Toutes les classes</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>du %1 au %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation>Fichier clé</translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation>Copiez le fichier clé, nommé exactement MarkloKeyFile, sur l&apos;ordinateur de chaque élève&#xa0;: dans le dossier qui contient Vumo Tallimo (à côté de «&#xa0;Vumo Tallimo.app&#xa0;»), ou, si Vumo Tallimo a été installé sous forme de paquet, dans /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo envoie alors chaque résultat à ce Marklo&#xa0;; il n&apos;y a rien d&apos;autre à régler.</translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation>&amp;Nouveau fichier clé...</translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation>&amp;Ouvrir un fichier clé...</translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation>Enregistrer une &amp;copie...</translation>
    </message>
    <message>
        <source>New key file</source>
        <translation>Nouveau fichier clé</translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation>Ouvrir un fichier clé</translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation>Enregistrer une copie du fichier clé</translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation>Pas encore de fichier clé. Créez-en un nouveau, ou ouvrez celui que votre école utilise déjà.</translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation>Fichier clé&#xa0;: %1
Identifiant de programme&#xa0;: %2
Groupe&#xa0;: %3, port UDP 5563</translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation>Nouveau fichier clé créé.</translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation>%1 n&apos;est pas un fichier clé&#xa0;: il n&apos;a pas d&apos;identifiant de programme sur sa ligne 2.</translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation>Il n&apos;y a pas encore de fichier clé à copier&#xa0;: créez-en un nouveau ou ouvrez d&apos;abord celui que votre école utilise.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>Impossible de remplacer %1.</translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation>Impossible d&apos;enregistrer une copie dans %1.</translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation>Copie enregistrée dans %1.</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation>Guide de Marklo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Marklo en cinq étapes&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Fichier clé.&lt;/b&gt; Fichier, Fichier clé, Nouveau fichier clé crée un fichier clé. Copiez-le, sous le nom MarkloKeyFile, à côté de Vumo Tallimo sur l&apos;ordinateur de chaque élève. Marklo recueille alors tous les résultats que ces ordinateurs envoient.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classe.&lt;/b&gt; Fichier, Paramètres donne le nom de la classe enregistré avec chaque résultat. Tant qu&apos;il n&apos;est pas donné, Marklo utilise le nom de l&apos;ordinateur.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Séances.&lt;/b&gt; Séance, Commencer une séance regroupe les résultats qui arrivent jusqu&apos;à Séance, Terminer la séance.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filtres.&lt;/b&gt; La ligne au-dessus du tableau ne garde que les résultats d&apos;un élève, d&apos;un mode d&apos;entraînement, d&apos;une classe, d&apos;une séance ou d&apos;un jour, ou d&apos;une plage de jours. La ligne d&apos;état indique combien de résultats sont affichés sur le total.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Regarder de plus près.&lt;/b&gt; Double-cliquez sur un résultat pour ouvrir la fiche de l&apos;élève&#xa0;; Affichage, Vue d&apos;ensemble de la classe montre comment se répartissent les résultats affichés. Les deux suivent les nouveaux résultats dès leur arrivée. Fichier, Exporter en CSV et Bilan de classe (PDF) écrivent ce qui est affiché.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Un résultat supprimé par erreur revient par Affichage, Résultats supprimés. Une base de données PostgreSQL partagée se règle dans Fichier, Paramètres&#xa0;; son mot de passe se met dans ~/.pgpass, jamais dans Marklo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation>À propos de Marklo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Le tableau de bord de la classe pour Vumo Tallimo&#xa0;: il recueille les résultats des élèves sur le réseau de l&apos;école, les garde et les affiche par élève et par classe.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation>Fichier &amp;clé...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation>Exporter les résultats</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation>&amp;Liste de la classe...</translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation>&amp;Imprimer le bilan de classe...</translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation>Bilan de classe avec &amp;toutes les séries</translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation>&amp;Bilan de classe (PDF)...</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Enregistrer le bilan de classe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>&amp;Séance</translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation>&amp;Commencer une séance...</translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation>&amp;Terminer la séance</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation>&amp;Fiche de l&apos;élève</translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation>&amp;Vue d&apos;ensemble de la classe</translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation>&amp;Résultats supprimés...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation>&amp;Guide de Marklo</translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation>À &amp;propos de Marklo</translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation>&amp;Supprimer le résultat...</translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation>&amp;Ajouter le nom à la liste de la classe...</translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation>Commencer une séance</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nom de la séance&#xa0;:</translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation>Supprimer le résultat</translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation>Supprimer le résultat de %1 (%2, reçu le %3)&#xa0;? Il pourra être remis depuis Affichage, Résultats supprimés.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>%n résultat exporté vers %1</numerusform>
            <numerusform>%n résultats exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation>Bilan de classe écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation>Marklo</translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation>Copier les résultats&#xa0;?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation>Ne pas copier</translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation>Pas de collecte&#xa0;: choisissez ou créez un fichier clé (Fichier, Fichier clé...).</translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation>Collecte pour l&apos;identifiant de programme «&#xa0;%1&#xa0;» (groupe %2, port UDP %3).</translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation>Classe&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation>Classe&#xa0;: %1 (pas encore nommée&#xa0;: Fichier, Paramètres).</translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation>Base de données&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation>Séance&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation>Résultats en attente</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n résultat attend la base de données.

Il est gardé dans %1 et sera enregistré quand Marklo redémarrera et atteindra la base de données.</numerusform>
            <numerusform>%n résultats attendent la base de données.

Ils sont gardés dans %1 et seront enregistrés quand Marklo redémarrera et atteindra la base de données.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuer d&apos;attendre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Résultats</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Cette séance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd&apos;hui, %1</translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation>Le résultat vient d&apos;une autre classe, %1.</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Bilan de classe</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation>
            <numerusform>Copier le %n résultat de %1 dans %2, avec la liste de classe de %3 et ses autres orthographes&#xa0;? Un résultat ou un nom que %2 contient déjà n&apos;est pas copié une seconde fois.</numerusform>
            <numerusform>Copier les %n résultats de %1 dans %2, avec la liste de classe de %3 et ses autres orthographes&#xa0;? Un résultat ou un nom que %2 contient déjà n&apos;est pas copié une seconde fois.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>En attente de la base de données&#xa0;: %1...</translation>
    </message>
    <message>
        <source>S&amp;chool&apos;s Systems</source>
        <translation>S&amp;ystèmes de l&apos;école</translation>
    </message>
    <message>
        <source>&amp;Import a Class List...</source>
        <translation>&amp;Importer une liste de la classe...</translation>
    </message>
    <message>
        <source>Export a &amp;Workbook (.xlsx)...</source>
        <translation>Exporter un &amp;classeur (.xlsx)...</translation>
    </message>
    <message>
        <source>Export Grades for &amp;Moodle...</source>
        <translation>Exporter les notes pour &amp;Moodle...</translation>
    </message>
    <message>
        <source>Export a &amp;OneRoster Gradebook...</source>
        <translation>Exporter un carnet de notes &amp;OneRoster...</translation>
    </message>
    <message>
        <source>Export a &amp;Pupil&apos;s Data...</source>
        <translation>Exporter les &amp;données d&apos;un élève...</translation>
    </message>
    <message>
        <source>&amp;Erase a Pupil...</source>
        <translation>&amp;Effacer un élève...</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importer une liste de la classe</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)</source>
        <translation>Listes de la classe (*.csv *.txt);;Manifeste OneRoster (manifest.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importing the class list</source>
        <translation>Importation de la liste de la classe</translation>
    </message>
    <message>
        <source>The latest round</source>
        <translation>La dernière série</translation>
    </message>
    <message>
        <source>The best round</source>
        <translation>La meilleure série</translation>
    </message>
    <message>
        <source>The average of the rounds</source>
        <translation>La moyenne des séries</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Each practice mode&apos;s grade is:</source>
        <translation>La note de chaque mode d&apos;entraînement est :</translation>
    </message>
    <message>
        <source>Export a Workbook</source>
        <translation>Exporter un classeur</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Classeurs (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Grades for Moodle</source>
        <translation>Exporter les notes pour Moodle</translation>
    </message>
    <message>
        <source>Export a OneRoster Gradebook (a folder)</source>
        <translation>Exporter un carnet de notes OneRoster (un dossier)</translation>
    </message>
    <message>
        <source>Exporting the grades</source>
        <translation>Export des notes</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <translation>Élève :</translation>
    </message>
    <message>
        <source>Export a Pupil&apos;s Data</source>
        <translation>Exporter les données d&apos;un élève</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the pupil&apos;s data</source>
        <translation>Export des données de l&apos;élève</translation>
    </message>
    <message>
        <source>Erase a Pupil</source>
        <translation>Effacer un élève</translation>
    </message>
    <message>
        <source>Finding the pupil&apos;s data</source>
        <translation>Recherche des données de l&apos;élève</translation>
    </message>
    <message>
        <source>No pupil named %1 is in %2.</source>
        <translation>Aucun élève nommé %1 n&apos;est dans %2.</translation>
    </message>
    <message>
        <source>Erase everything stored about %1 in %2: %3? This cannot be undone. Afterwards only the date and the number of rows erased remain.</source>
        <translation>Effacer tout ce qui est enregistré sur %1 dans %2 : %3 ? C&apos;est définitif. Il ne restera que la date et le nombre de lignes effacées.</translation>
    </message>
    <message>
        <source>Erasing the pupil</source>
        <translation>Effacement de l&apos;élève</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>%1 effacé : %2</translation>
    </message>
    <message>
        <source>Removing old results</source>
        <translation>Suppression des anciens résultats</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation>Élève&#xa0;: %1</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Classe</translation>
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
        <translation>Bilan de classe&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation>%1
Pas sur la liste de la classe de %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Date et heure (élève)</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Classe</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation>Laissez le champ «&#xa0;Base de données&#xa0;» vide pour garder les résultats sur cet ordinateur. Pour le serveur PostgreSQL partagé d&apos;une école, écrivez postgresql://utilisateur@serveur/base&#xa0;; mettez le mot de passe dans ~/.pgpass, jamais ici.</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Classe&#xa0;:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Keep every result</source>
        <translation>Garder tous les résultats</translation>
    </message>
    <message>
        <source> months</source>
        <translation> mois</translation>
    </message>
    <message>
        <source>Results older than this are removed at start and once a day.</source>
        <translation>Les résultats plus anciens sont supprimés au démarrage et une fois par jour.</translation>
    </message>
    <message>
        <source>Keep results for:</source>
        <translation>Garder les résultats pendant :</translation>
    </message>
</context>
<context>
    <name>tallimo::store</name>
    <message>
        <source>Cannot read the journal %1</source>
        <translation>Impossible de lire le journal %1</translation>
    </message>
    <message>
        <source>A running Marklo still holds results of this pupil in its journal %1; try again once they are stored or Marklo is closed</source>
        <translation>Un Marklo ouvert garde encore des résultats de cet élève dans son journal %1 ; réessayez une fois qu&apos;ils sont enregistrés ou que Marklo est fermé</translation>
    </message>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Impossible d&apos;écrire le journal %1</translation>
    </message>
    <message>
        <source>Cannot update the class list</source>
        <translation>Impossible de mettre à jour la liste de la classe</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Impossible de commencer une transaction</translation>
    </message>
</context>
<context>
    <name>tallimo::store::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation>Impossible de lire la liste de la classe</translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation>Impossible d&apos;ajouter l&apos;élève</translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation>Un élève doit avoir un nom</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Impossible de démarrer une transaction</translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation>Impossible d&apos;ajouter les élèves</translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation>Impossible de retirer l&apos;élève</translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation>Un nom vide ne peut pas être une autre orthographe</translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation>Impossible d&apos;ajouter l&apos;autre orthographe</translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation>L&apos;élève n&apos;est plus sur la liste de la classe</translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation>Impossible de retirer l&apos;autre orthographe</translation>
    </message>
</context>
<context>
    <name>tallimo::store::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Impossible d&apos;écrire le journal %1</translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation>Tous les journaux à côté de %1 sont utilisés par un autre programme.</translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation>pas de réponse depuis %1&#xa0;s</translation>
    </message>
</context>
</TS>
